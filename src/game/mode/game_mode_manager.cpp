#include "game/mode/game_mode_manager.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "game/mode/game_tools.h"
#include "game/mode/screens.h"
#include "game/mode/template_paths.h"
#include "services/save_manager.h"
#include "ui/dialogs/game_loading_panel.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/framework/ui_manager.h"

namespace Manager {
namespace {

/// How long the full progress bar is left standing.
constexpr float FullBarSeconds = 0.5f;
constexpr float CloseSeconds = 2;

UI::Panels::GameLoadingPanel& LoadingScreen()
{
    return UI::GetUI<UI::Panels::GameLoadingPanel>();
}

/// The task's failure, or null.
Task<std::exception_ptr> Attempt(Task<> task)
{
    try {
        co_await task;
    } catch (...) {
        co_return std::current_exception();
    }
    co_return nullptr;
}

void Settle(const Engine::TaskSource<>& outcome, const std::exception_ptr& failure)
{
    if (failure)
        outcome.SetError(failure);
    else
        outcome.SetResult();
}

/// The loading screen lies over toasts, and would outlast this one.
Task<> ToastAfterLoading(std::string text)
{
    co_await WaitUntil([] { return !LoadingScreen().IsVisible(); });
    UI::Toast(text);
}

bool IsMenusTown(const std::any& data)
{
    const auto* info = std::any_cast<GameModeDefaultInfo>(&data);
    return info && info->IsMainUI;
}

void ReturnToMenu(const std::any& data)
{
    const auto* info = std::any_cast<GameModeDefaultInfo>(&data);
    // The menu starts its backdrop whenever it is shown, so a backdrop that fails would fail for ever.
    if (IsMenusTown(data))
        return;
    Spawn(Lifetime::Application(), ToastAfterLoading(info && info->Save ? "存档已损坏，无法读取" : "游戏启动失败"));
    Game::Screens::Get().ShowMainPanel();
}

} // namespace

void GameModeManager::Initialized(Engine::Camera& camera, SceneObject& root)
{
    _camera = camera;
    _root = root;
    Engine::Shared<UI::PauseHook>().PlayActivator = [] {
        auto* mode = Instance().Get<Game::GameModeBase>();
        return mode ? &mode->PlayActivator : nullptr;
    };
}

Task<> GameModeManager::WaitForLoadingComplete()
{
    if (isLoading)
        co_await _loadCompletionSource;
}

Task<> GameModeManager::Start(Request request)
{
    const Engine::TaskSource<> outcome = request.Outcome;
    if (!isLoading) {
        Spawn(this, RunStarts(std::move(request)));
    } else if (_isBehind && !_following && !request.IsBehind && !IsMenusTown(request.Data)) {
        // The player sees at once that the game is on its way.
        LoadingScreen().Open(true);
        LoadingScreen().SetProgress(0.1f);
        _following = std::move(request);
    } else {
        co_return;
    }
    co_await outcome;
}

Task<> GameModeManager::RunStarts(Request first)
{
    isLoading = true;
    _loadCompletionSource = {};
    const Engine::TaskSource<> completion = _loadCompletionSource;

    for (std::optional<Request> request = std::move(first); request;) {
        _isBehind = request->IsBehind;
        const std::exception_ptr failure = co_await Attempt(LoadMode(*request));
        if (failure) {
            Log::Warning("[GameModeManager][ModeStart] '{}' could not be started", request->Map);
            co_await Attempt(EndCurrent(request->IsBehind));
        }

        std::optional<Request> next = std::exchange(_following, std::nullopt);
        _isBehind = false;
        isLoading = next.has_value();
        Engine::Guard("the end of a mode's start", [&] {
            if (!request->IsBehind)
                LoadingScreen().Close(CloseSeconds);
            if (failure)
                ReturnToMenu(request->Data);
        });
        if (!next)
            completion.SetResult();
        Settle(request->Outcome, failure);
        request = std::move(next);
    }
}

Task<> GameModeManager::LoadMode(Request request)
{
    const bool isBehind = request.IsBehind;
    if (!isBehind) {
        LoadingScreen().Open(true);
        LoadingScreen().SetProgress(0.1f);
    }
    co_await EndCurrent(isBehind);
    // Ending the previous mode has asked the screen to close.
    if (!isBehind)
        LoadingScreen().Open(true);
    co_await NextFrame();

    SceneObject& instance = GameTools::Instantiate(TemplatePaths::Map(request.Map), _root.Get());
    auto* mode = instance.GetComponent<Game::GameModeBase>();
    if (mode && request.IsOfKind(*mode))
        _current = mode;
    else
        instance.Destroy();
    co_await NextFrame();
    if (!isBehind)
        LoadingScreen().SetProgress(0.5f);

    if (_current) {
        _current->Camera = _camera;
        co_await _current->OnStartMode(request.Data);
    }
    if (!isBehind) {
        LoadingScreen().SetProgress(1);
        co_await DelayReal(FullBarSeconds);
    }
}

Task<> GameModeManager::ModeEnd()
{
    co_await WaitForLoadingComplete();
    co_await EndCurrent();
}

Task<> GameModeManager::EndCurrent(bool isBehind)
{
    if (!_runningEnd && !_current)
        co_return;
    const Engine::TaskSource<> outcome = _runningEnd.value_or(Engine::TaskSource<>());
    if (!_runningEnd)
        Spawn(this, RunEnd(outcome, isBehind));
    co_await outcome;
}

Task<> GameModeManager::RunEnd(Engine::TaskSource<> outcome, bool isBehind)
{
    _runningEnd = outcome;
    const std::exception_ptr failure = co_await Attempt(UnloadMode(isBehind));
    // Whatever went wrong, the map must not stay: no other game could start beside it.
    if (_current)
        _current->Node().Destroy();
    _current = nullptr;
    _runningEnd.reset();
    Settle(outcome, failure);
}

Task<> GameModeManager::UnloadMode(bool isBehind)
{
    if (!isBehind) {
        LoadingScreen().Open(true);
        LoadingScreen().SetProgress(0.5f);
    }
    Engine::Guard("the end of a mode", [this] { _current->OnEndMode(); });
    if (!isBehind)
        LoadingScreen().SetProgress(0.8f);
    co_await NextFrame();

    _current->Node().Destroy();
    if (!isBehind) {
        LoadingScreen().SetProgress(1);
        co_await DelayReal(FullBarSeconds);
        LoadingScreen().Close(CloseSeconds);
    }
    Task<> upload = SaveManager::Instance().TryAutoSaveCloudStorage();
    // A town behind the menu is followed by the next at once, while its upload goes on beside it.
    if (isBehind) {
        Spawn(Lifetime::Application(), std::move(upload));
        co_return;
    }
    // The frames go on while the automatic upload waits for the store, and the menu comes only after it: the loading
    // screen stays meanwhile.
    const bool isHeld = !upload.IsDone();
    if (isHeld)
        LoadingScreen().Open(true);
    co_await upload;
    if (isHeld)
        LoadingScreen().Close(0);
}

} // namespace Manager
