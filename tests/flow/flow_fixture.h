#pragma once

#include "config/battle_records.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "support/game/game_fixture.h"

#include <gmock/gmock.h>

#include <deque>

/// A game whose waves the test writes, with the means to hurry from one to the next.
class FlowFixture : public GameFixture {
public:
    using Cycle = DBattleStageProcedure::Procedure;

    FlowFixture();

    /// How often the rules have asked for the main menu and for the list of saves.
    int MenuShowings = 0;
    int SaveListShowings = 0;
    /// Every announced change of the wave cycle's state.
    std::vector<std::pair<int, int>> Announced;

    static DBattleStageProcedure& Waves() { return Mode().GetProcedure<DBattleStageProcedure>(); }
    static int Residents();
    static int Soldiers();
    static int Stock(std::string_view key) { return Mode().Save->GetResource(key); }
    static int CountOf(std::string_view key) { return static_cast<int>(Mode().GetBuildsByInfo(key).size()); }
    /// The living ones, the wall apart.
    static std::vector<FightCharacterDefault*> Fighters(FightPowerType side);
    static void Grant(std::string tag) { Mode().AddGTigs("test:" + tag, tag); }
    /// All that the dialog shows; empty while it is hidden.
    static std::string DialogText();

    /// The first call replaces the waves of the table. Each comes five minutes after the one before.
    cfg::data::Levels& AddWave(int goblins, bool isEndless = false);
    /// Sets the play time to so many seconds before the next wave is due.
    static void SkipTo(float secondsBeforeWave);
    /// Skips the peace and its warnings, and steps until the fight has begun.
    void StartFight();
    [[nodiscard]] bool RunUntilState(int state, float seconds = 120);
    /// Kills the enemies as they come, and steps until the soldiers are home.
    void WinFight();
    /// Leaves the first stage empty but for a barracks, or a yurt, at (2, 3) and a carpenter above it. The people
    /// have room and food from nowhere.
    void BuildGarrison(int soldiers);

private:
    std::deque<cfg::data::Levels> _waves;
    /// Ends before the engine does, which announces the end of the game.
    Engine::Object _listening;
};
