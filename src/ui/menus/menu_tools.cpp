#include "ui/menus/menu_tools.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "game/flow/run_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_mode_manager.h"
#include "ui/dialogs/game_loading_panel.h"
#include "ui/menus/main_panel.h"

namespace UI::Menus {

using Manager::GameModeManager;
using Panels::GameLoadingPanel;

namespace {

/// The start takes the player back to the menu when it fails. A save that it refuses is damage in the file, not a
/// fault of the game, and is logged as such.
Task<> Start(GameModeDefaultInfo info)
{
    const bool isSaved = info.Save.has_value();
    try {
        co_await GameModeManager::Instance().ModeStart<GameModeDefault>(GameModeDefault::MapName, std::move(info));
    } catch (const Engine::FormatError& error) {
        if (!isSaved)
            throw;
        Log::Error("[Menus][StartRun] 存档已损坏，拒绝读取：{}", error.what());
    }
}

} // namespace

void StartRun(GameModeDefaultInfo info)
{
    UIManager::Instance().RemoveAllUI({typeid(GameLoadingPanel)});
    Spawn(Lifetime::Application(), Start(std::move(info)));
}

Task<> LeaveRun()
{
    co_await RunTools::EndGame();
    GetUI<Panels::MainPanel>().Show();
}

} // namespace UI::Menus
