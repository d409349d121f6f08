#pragma once

#include "engine/core/delegate.h"
#include "engine/core/slot_map.h"
#include "engine/core/task.h"
#include "foundation/singleton_scene.h"

#include <deque>
#include <span>

namespace Durnwick::Runtime::Util {

/// Hands work to the main thread and spreads it over frames. Each frame it runs the posted actions, the coalesced
/// ones, the frame budgets and the per-frame callbacks, in this order; an exception ends that frame's work.
///
/// Other threads post with `Post`, and only actions that have no owner. `Enqueue` and `EnqueueOne` may be called from
/// them too on a dispatcher already in hand, but `Instance()` may not: it reads the scene.
class MainThreadDispatcher final : public Velmor::Tools::SingletonScene<MainThreadDispatcher> {
public:
    using Action = Engine::Action;

    MainThreadDispatcher();
    ~MainThreadDispatcher() override;

    /// What a posted action posts runs in the same frame.
    void Enqueue(Action action);
    /// `Enqueue` on the newest dispatcher, from any thread, reaching its queue without the scene. False, and the action
    /// dropped, when there is none or it has ended.
    static bool Post(Action action);
    /// Does nothing while an equal action waits. What a coalesced action posts here runs in the next frame.
    void EnqueueOne(Action action);

    /// Registering a key again changes its limit and keeps its waiting actions.
    void RegisterFrameBudget(std::string_view key, int maxPerFrame);
    void UnregisterFrameBudget(std::string_view key);
    /// Warns and drops the work when the key is not registered.
    void EnqueueFrameBudget(std::string_view key, Action action);
    void EnqueueFrameBudget(std::string_view key, std::span<const Action> actions);
    int GetFrameBudgetPendingCount(std::string_view key) const;

    void StartUpdate(Action action);
    void EndUpdate(const Action& action);

    /// Waits seconds of game time. The wait begins at the next frame step, and cannot be stopped before that.
    void StartDelayEnqueue(Action action, float delay);
    void StopDelayEnqueue(const Action& action);
    /// The first run comes after one interval. Refused while the action is already waiting.
    Engine::Routine StartRepeating(Action action, float interval);
    void StopRepeating(const Action& action) { StopDelayEnqueue(action); }

    void OnFrame() override;

private:
    void OnDispose() override { Close(); }

    /// The actions of `Enqueue`, held apart so that another thread reaches them through `Post` alone.
    struct PostedQueue {
        std::deque<Action> Actions;
        /// Held to add and to run; an action may post again.
        std::recursive_mutex Lock;
        /// Set when the dispatcher ends: nothing more is taken, since nothing would run it.
        bool IsClosed = false;

        /// False, with the action left to the caller, once the queue is closed.
        bool Add(Action& action);
    };
    struct Newest;

    struct FrameBudgetQueue {
        int MaxPerFrame = 1;
        std::deque<Action> Actions;
        /// Held to add, count and run; an action may post to its own budget.
        std::recursive_mutex Lock;
    };

    /// Refuses all later work and drops what waits, here on the main thread.
    void Close();
    Task<> EnqueueAfter(Action action, float delay);
    Task<> EnqueueEvery(Action action, float interval);
    void RunPosted();
    void RunFrameBudgets();

    Multicast<> _execution;
    std::shared_ptr<PostedQueue> _executionQueue = std::make_shared<PostedQueue>();
    std::vector<Action> _executionQueueOne;
    std::mutex _executionQueueOneLock;
    SlotMap<Action, Engine::Routine> _pendingRoutines;
    // A budget registered after another was removed takes the freed place in this order, as slot maps do.
    SlotMap<std::string, std::shared_ptr<FrameBudgetQueue>> _frameBudgetQueues;
};

} // namespace Durnwick::Runtime::Util

namespace Velmor::Tools::DThrottlingTool {

/// A callback that, however often it is called in a frame, makes `action` run once at the next frame step.
Engine::Action ThrottlingFrame(Engine::Action action);

} // namespace Velmor::Tools::DThrottlingTool

using Durnwick::Runtime::Util::MainThreadDispatcher;
