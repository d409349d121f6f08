#pragma once

#include "support/game/playthrough.h"

#include <set>

namespace Game::Save {
class GameModeDefaultSave;
}

/// The records that a game saves at moments of its play, each read back at once as continuing a run reads it. A
/// record that the reading refuses is one that the game wrote and cannot continue.
class RunRecords {
public:
    struct Taken {
        /// Such as "week 48" or "the first soldiers of wave 3 at 2870 s".
        std::string Moment;
        std::string Record;
        /// Why the reading refused it; empty when it did not.
        std::string Refusal;
    };

    /// Takes the records of the game that `game` plays from now on: as each week begins, and within the week as the
    /// wave cycle changes state, as a fight sends its first soldiers and whenever it sends more, and as a stock goes
    /// below zero.
    explicit RunRecords(Playthrough& game);
    ~RunRecords();

    int Weekly = 0;
    int InWeek = 0;
    std::vector<Taken> Refused;
    /// A few records worth continuing in full: the first taken while soldiers are out, and the first that holds
    /// each stock below zero.
    std::vector<Taken> Notable;
    Taken Last;

    /// The stocks other than draw points that have lain below zero at some moment of the game.
    const std::set<std::string, std::less<>>& EverBelowZero() const { return _everBelow; }

    /// Continues a record through the start that the save screens use, and lets it play a little; answers why that
    /// failed, or nothing.
    static std::optional<std::string> Continue(GameFixture& fixture, const std::string& record);

private:
    void Take(std::string moment, bool isWeekly, bool isNotable);
    void OnFrame();

    std::unique_ptr<Game::Save::GameModeDefaultSave> _read;
    int _sent = 0;
    int _state = -1;
    bool _hasFightRecord = false;
    /// The stocks below zero now, and those that have ever been.
    std::set<std::string, std::less<>> _below;
    std::set<std::string, std::less<>> _everBelow;
};
