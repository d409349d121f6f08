/*
 * Binds the interfaces and screen callbacks that other code uses to concrete classes. `LaunchGame`
 * calls both functions after the classes are registered and before the first scene is
 * instantiated, so the back ends and callbacks are in place when `Main` starts the services.
 */
#include "app/wiring.h"

#include "engine/platform/curl_transport.h"
#include "engine/storage/preferences.h"
#include "game/flow/profile_progress.h"
#include "game/mode/screens.h"
#include "services/local/local_server.h"
#include "services/local/local_store_account.h"
#include "services/net/object_store.h"
#include "services/save_manager.h"
#include "services/service_settings.h"
#include "services/user_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/ingame/game_mode_default_panel.h"
#include "ui/menus/main_panel.h"
#include "ui/menus/settings/save_panels.h"

using Engine::Install;

void InstallBackEnds(const ServiceSettings& settings)
{
    using Holds = Engine::Preferences::Holds;
    // Pairs each preference key with the type of its value, so a new key needs an entry here. The
    // last entry is a prefix followed by `*`, not one fixed key.
    Engine::Preferences::KeepOnly({{SaveManager::KeySave, Holds::Text},
                                   {UserManager::KEY_TOTAL_PLAY_TIME, Holds::Float},
                                   {UserManager::KEY_HAS_SHOWN_RATE_POPUP, Holds::Int},
                                   {LocalStoreAccount::IdentityKey, Holds::Text},
                                   {LocalServer::NickNameKey, Holds::Text},
                                   {LocalServer::BestWaveKey, Holds::Int},
                                   {std::string(ProfileProgress::EndlessBestPrefix) + "*", Holds::Int}});
    // Installs a copy, so the caller's settings need not outlive this call.
    Install<ServiceSettings>(std::make_unique<ServiceSettings>(settings));
    Install<StoreAccount>(std::make_unique<LocalStoreAccount>());
    // Chosen whatever `ServerAddress` says; only the HTTP transport below depends on it.
    Install<ObjectStore>(std::make_unique<S3ObjectStore>(settings.StorageEndpoint));
    if (settings.ServerAddress.empty())
        // Without a server address the calls are answered in-process, so that the game plays offline.
        Install<Engine::HttpTransport>(std::make_unique<LocalServer>());
    else
        Install<Engine::HttpTransport>(std::make_unique<Engine::CurlTransport>());
}

void ConnectScreens()
{
    using namespace UI::Panels;
    Game::Screens& screens = Game::Screens::Get();
    // Each callback looks its panel up when called, so connecting the screens asks for no panel
    // yet.
    screens.ShowMainPanel = [] { UI::GetUI<MainPanel>().Show(); };
    screens.ShowGameModeDefaultPanel = [] { UI::GetUI<GameModeDefaultPanel>().Show(); };
    screens.ShowSaveReadPanel = [] { UI::GetUI<SaveReadPanel>().Show(); };
}
