#include "ui/menus/menu_tools.h"

#include "game/flow/run_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_mode_manager.h"
#include "ui/dialogs/game_loading_panel.h"
#include "ui/menus/main_panel.h"

namespace UI::Menus {

using Manager::GameModeManager;
using Panels::GameLoadingPanel;

void StartRun(GameModeDefaultInfo info)
{
    UIManager::Instance().RemoveAllUI({typeid(GameLoadingPanel)});
    Spawn(Lifetime::Application(),
          GameModeManager::Instance().ModeStart<GameModeDefault>(GameModeDefault::MapName, std::move(info)));
}

Task<> LeaveRun()
{
    co_await RunTools::EndGame();
    GetUI<Panels::MainPanel>().Show();
}

} // namespace UI::Menus
