#pragma once

#include "foundation/singleton_scene.h"
#include "game/mode/game_mode_base.h"
#include "game/mode/game_mode_default_info.h"

namespace Manager {

/// Starts and ends game modes behind the loading screen, and hands out the one that is running.
///
/// A start or an end goes on whatever becomes of the task that asked for it. A task that has more to do after the end
/// must not be owned by the mode, or by anything of it.
class GameModeManager final : public Velmor::Tools::SingletonScene<GameModeManager> {
public:
    using GameModeDefaultInfo = Manager::GameModeDefaultInfo;

    /// Maps are placed under `root` and seen through `camera`.
    void Initialized(Engine::Camera& camera, Engine::SceneObject& root);

    /// The running mode, or null when there is none or it is no `M`.
    template <class M>
    M* Get() const
    {
        return _current.As<M>();
    }

    /// Ends the running mode and starts the one of the map template "Maps/<map>". During another start it answers the
    /// current mode at once, unless that start is one behind the screen. A start that fails takes the player back to
    /// the menu, and the task fails too.
    template <class M>
    Task<Handle<M>> ModeStart(std::string map, std::any data)
    {
        co_await Start({std::move(map), std::move(data), IsOfKind<M>, false});
        co_return Get<M>();
    }

    /// The same start behind whatever is on screen, with no loading screen over it: the menu stays in front and in
    /// use while its town starts again. A game asked for meanwhile is not turned away: the loading screen comes up at
    /// once and the game follows this start. Another menu's town is not needed, and is not started.
    template <class M>
    Task<Handle<M>> ModeStartBehind(std::string map, std::any data)
    {
        co_await Start({std::move(map), std::move(data), IsOfKind<M>, true});
        co_return Get<M>();
    }

    /// Ends the running mode, if any. It lets a start finish first, and joins an end that is under way.
    Task<> ModeEnd();

    bool IsLoading() const { return isLoading; }
    /// Completes when no start is in progress, also after one that has failed.
    Task<> WaitForLoadingComplete();

private:
    using KindTest = bool (*)(const Game::GameModeBase&);

    template <class M>
    static bool IsOfKind(const Game::GameModeBase& mode)
    {
        return dynamic_cast<const M*>(&mode) != nullptr;
    }

    struct Request {
        std::string Map;
        std::any Data;
        KindTest IsOfKind;
        bool IsBehind;
        Engine::TaskSource<> Outcome;
    };

    Task<> Start(Request request);
    Task<> RunStarts(Request first);
    Task<> LoadMode(Request request);
    Task<> EndCurrent(bool isBehind = false);
    Task<> RunEnd(Engine::TaskSource<> outcome, bool isBehind);
    Task<> UnloadMode(bool isBehind);

    Handle<Engine::Camera> _camera;
    Handle<Engine::SceneObject> _root;
    Handle<Game::GameModeBase> _current;
    bool isLoading = false;
    /// The start under way is one behind the screen.
    bool _isBehind = false;
    /// A start asked for during one behind the screen, to follow it.
    std::optional<Request> _following;
    Engine::TaskSource<> _loadCompletionSource;
    std::optional<Engine::TaskSource<>> _runningEnd;
};

} // namespace Manager
