#pragma once

#include "game/mode/game_mode_default.h"
#include "support/ui_driver.h"

/// The real game without a window: its services are up, with a new profile, and `StartGame` starts a run on the real
/// map. There is no main menu, no login and no backdrop run; `LaunchGame` is for tests of those.
class GameFixture : public EngineFixture {
public:
    UiDriver Ui{*this};

    GameFixture() { BootServices(); }

    /// Also after `RestartEngine`.
    static void BootServices();

    /// Starts a run and steps until the loading screen has gone; throws what the start throws. No game time passes
    /// after the run has been built, and it then goes on at speed 1. The in-game screen is shown only when asked for.
    GameModeDefault& StartGame(GameModeDefaultInfo info = {.IsShowUI = false});
    GameModeDefault& StartGame(std::string country, std::string level = "D1");
    /// A run with its in-game screen, once the dust of its first buildings has settled.
    GameModeDefault& StartGameWithScreen();
    GameModeDefault& LoadGame(std::string save);
    void EndGame();

    static GameModeDefault& Mode() { return GameModeDefault::Running(); }
    static const cfg::data::Build& Row(std::string_view key);
    /// Null on land and on an empty tile.
    static GBuildBlockAchieve* BuildingAt(Vec2i tile);
    /// The text of the toast that is showing, or nothing.
    static std::string ToastText();
    /// The text of the notice of a save that failed, or nothing while it is not shown.
    static std::string SaveFailureText();
    /// The name of the shown panel that is drawn over all the others, or nothing.
    static std::string TopPanel();

    /// Puts up a finished building at no cost, in place of whatever stands there and whatever its neighbours.
    static GBuildBlockAchieve& Place(std::string_view key, Vec2i tile);
    /// Drops a building on a tile as the build menu does: the rules decide, and the run pays.
    static void Drop(std::string_view key, Vec2i tile);
    /// Takes everything but the walls off the board. Without houses and food the run is lost at the next steps.
    static void ClearBoard();
    /// Adds room and food that belong to no building.
    static void AddCapacity(int residents, int soldiers, int food);
    static void SetStock(std::string_view key, int amount);
};
