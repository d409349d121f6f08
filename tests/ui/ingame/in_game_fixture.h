#pragma once

#include "config/economy_records.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "support/game/game_fixture.h"
#include "ui/framework/ui_manager.h"
#include "ui/ingame/game_mode_default_panel.h"

/// A run with the in-game screen over it.
class InGameFixture : public GameFixture {
public:
    void Play(GameModeDefaultInfo info = {})
    {
        info.IsShowUI = false;
        StartGame(std::move(info));
        Screen().Show();
        Step();
    }

    /// A town with nothing in it, whose people live on all the same.
    void PlayOnEmptyBoard(GameModeDefaultInfo info = {})
    {
        Play(std::move(info));
        AddCapacity(20, 0, 20);
        ClearBoard();
        Step();
    }

    void BeginFight()
    {
        Battle().SwitchToState(DBattleStageProcedure::Procedure::战斗中);
        Step(2);
    }

    static UI::Panels::GameModeDefaultPanel& Screen() { return UI::GetUI<UI::Panels::GameModeDefaultPanel>(); }
    static DBattleStageProcedure& Battle() { return Mode().GetProcedure<DBattleStageProcedure>(); }
    static int Stock(std::string_view key) { return Mode().Save->GetResource(key); }
    static Vec2 Tile(int x, int y) { return UiDriver::World({x, y}); }

    /// The key of the building on a tile, or nothing.
    static std::string KeyAt(Vec2i tile)
    {
        const GBuildBlockAchieve* building = BuildingAt(tile);
        return building ? building->Info->Key : "";
    }
};
