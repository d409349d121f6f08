#include "ui/menus/menu_tools.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/flow/run_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_mode_manager.h"
#include "services/app_save_manager.h"
#include "ui/dialogs/game_loading_panel.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/ingame/hud_tools.h"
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

bool SaveProfile()
{
    try {
        AppSaveManager::Instance().Save();
        return true;
    } catch (const Engine::IoError& error) {
        Log::Error("the profile could not be saved: {}", error.what());
        Toast("保存失败");
        return false;
    }
}

Engine::SpriteRef LoadIcon(std::string_view icon)
{
    const std::vector<std::string> parts = Engine::Split(icon, "/");
    return Hud::LoadSprite(parts[0], parts.size() > 1 ? parts[1] : parts[0]);
}

} // namespace UI::Menus
