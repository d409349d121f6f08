#pragma once

#include "support/game/game_fixture.h"

/// Plays whole games with the scripted player, each in a fresh application and with the in-game screen up.
class Playthrough : public GameFixture {
public:
    struct Setup {
        std::string Country = "王国";
        std::string Level = "D1";
        std::uint64_t Seed = 1;
        /// The profile holds the whole research tree.
        bool IsResearched = false;
        /// The player builds nothing, and only turns down what is offered.
        bool IsIdle = false;
        /// The game is left when this many waves have been beaten, or after this much play.
        int MaxWaves = 60;
        float MaxSeconds = 60 * 400;
    };

    enum class Ending { Won, Lost, Left, Stuck };

    /// One fight. The army is counted without allies and mercenaries.
    struct Battle {
        int Stage = 0;
        int Soldiers = 0;
        int Fallen = 0;
        float Seconds = 0;
    };

    struct Outcome {
        Ending End = Ending::Left;
        int WavesBeaten = 0;
        std::vector<Battle> Battles;
    };

    /// Called with the town as each fight begins.
    std::function<void()> BeforeBattle;
    /// Called with the week's number as each week begins, the first included.
    std::function<void(int)> EachWeek;
    /// Called after each frame, before the game is looked at for its end.
    std::function<void()> EachFrame;

    /// The game is still there afterwards, to be looked at.
    Outcome Play(const Setup& setup);

private:
    void Begin(const Setup& setup);
};
