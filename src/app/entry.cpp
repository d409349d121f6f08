/*
 * Drives the start of the game as one coroutine, from the first frame to the main menu.
 * `OnFirstFrame` spawns `Start`, which publishes the cameras and the canvas, starts the services
 * and tests that the data folder can be written. A refusal or a failed service ends the sequence
 * at a message box whose button quits. An unwritable folder only pauses it until the player has
 * read the notice.
 */
#include "app/entry.h"

#include "config/config_manager.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/storage/files.h"
#include "engine/text/markup.h"
#include "foundation/asset_manager.h"
#include "foundation/audio/audio_manager.h"
#include "game/flow/achievement_manager.h"
#include "game/mode/game_mode_manager.h"
#include "game/mode/screens.h"
#include "services/app.h"
#include "services/app_save_manager.h"
#include "services/cos_manager.h"
#include "services/debug_options.h"
#include "services/save_manager.h"
#include "services/taptap_manager.h"
#include "services/user_manager.h"
#include "ui/dialogs/game_loading_panel.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/framework/ui_manager.h"

namespace {

constexpr int FramesPerSecond = 50;

/// Without this the player would sit before an empty window.
void ShowStartFailure(std::string_view reason)
{
    const auto quit = UI::Panels::ThenClose(Engine::Runtime::RequestQuit);
    // Exception text may hold characters that the message box would read as markup, hence the
    // escaping.
    const std::string text = "无法读取游戏数据：\n" + Engine::EscapeMarkup(reason);
    UI::GetUI<UI::Panels::MessageBoxPanel>().Refresh("启动失败", text, "退出", quit, std::nullopt, {}).Show();
}

void ShowRefusal(std::string_view reason)
{
    const auto quit = UI::Panels::ThenClose(Engine::Runtime::RequestQuit);
    UI::GetUI<UI::Panels::MessageBoxPanel>()
        .Refresh("无法启动", Engine::EscapeMarkup(reason), "退出", quit, std::nullopt, {})
        .Show();
}

/// Before anything else, so that the player does not play long for nothing; and why, so that the player can mend it.
Task<> SayThatNothingIsKept(std::string refusal)
{
    // The button's handler completes this source, and the coroutine waits on it below, so the
    // caller goes on only after the player has answered.
    const Engine::TaskSource<> read;
    const std::string text = refusal + "\n本次游戏的进度、存档和设置都不会被保存。";
    UI::GetUI<UI::Panels::MessageBoxPanel>()
        .Refresh("无法保存", text, "继续", UI::Panels::ThenClose([read] { read.SetResult(); }), std::nullopt, {})
        .Show();
    co_await read;
}

} // namespace

void Main::OnFirstFrame()
{
    Spawn(this, Start());
}

Task<> Main::Start()
{
    DebugOptions::Register();
    Engine::Time::SetTargetFrameRate(FramesPerSecond);
    // Set before the first suspension, and so before any panel below is asked for.
    App::UICamera = UICamera;
    App::WorldCamera = WorldCamera;
    App::UICanvas = UICanvas;
    co_await NextFrame();

    // Presence alone decides: `LaunchGame` creates the shared object only for a text that is not
    // empty.
    if (const Refusal* refusal = Engine::FindShared<Refusal>()) {
        ShowRefusal(refusal->Text);
        co_return;
    }
    try {
        InitializeServices();
    } catch (const std::exception& error) {
        ShowStartFailure(error.what());
        throw;
    }
    // Carries the failure out of the handler, because C++ allows no `co_await` inside a `catch`
    // block. Empty means that the write test passed.
    std::string refusal;
    try {
        Engine::Files::TryWriteIn(Engine::Files::DataFolder());
    } catch (const Engine::IoError& error) {
        Log::Error("nothing can be written in {}: {}", Engine::Files::DataFolder().string(), error.what());
        refusal = SaveManager::FailureText(error, "存档文件夹无法写入");
    }
    if (!refusal.empty())
        co_await SayThatNothingIsKept(std::move(refusal));
    UI::GetUI<UI::Panels::GameLoadingPanel>().Open(false);
    co_await UserManager::Instance().Initialized();
    // `ConnectScreens` has filled in this callback before the scene was instantiated.
    Game::Screens::Get().ShowMainPanel();
}

void Main::InitializeServices() const
{
    using namespace Manager;
    TaptapManager::Instance().Initialized();
    CosManager::Instance().Initialized();
    // Comes before the configuration, whose table files are loaded through the asset service. A
    // missing or damaged table throws, which leaves the services after it unstarted.
    AssetManager::Instance().Initialized();
    AudioManager::Instance().Initialized();
    ConfigManager::Instance().Initialized();
    SaveManager::Instance().Initialized();
    AppSaveManager::Instance().Initialized();
    AchievementManager::Instance().Initialized();
    // Dereferences both handles, so the scene must have assigned them.
    GameModeManager::Instance().Initialized(*WorldCamera, *WorldRoot);
    // The volumes are read from the saved app settings, so this must follow the start of
    // `AppSaveManager`.
    AudioManager::Instance().SetBgmVolume(AppSaveManager::Instance().GetBgmVolume());
    AudioManager::Instance().SetSfxVolume(AppSaveManager::Instance().GetSfxVolume());
}
