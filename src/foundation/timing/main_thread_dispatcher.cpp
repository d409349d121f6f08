/*
 * Runs queued work in frame steps: posted actions until none is left, then one batch of coalesced
 * actions, a limited number from each frame budget, and the per-frame callbacks. Delayed and
 * repeating actions are coroutines that wait and then put their action in the posted queue, so
 * they run in that first step too. `Post` finds the queue through the `Newest` record, whose lock
 * it holds only long enough to take a shared hold on the queue.
 */
#include "foundation/timing/main_thread_dispatcher.h"

#include "engine/core/log.h"

namespace Durnwick::Runtime::Util {
namespace {

/// Unlike the test for a live target, this one reads nothing that belongs to the main thread.
bool IsNone(const Engine::Action& action)
{
    return action == Engine::Action();
}

Engine::Action TakeFirst(std::deque<Engine::Action>& queue)
{
    // Taken out before the caller runs it, so an action that throws is not run again in the next
    // frame, and one that posts more work finds the queue in order.
    Engine::Action first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

/// The queue that `Post` feeds: that of the dispatcher made last. Held weakly, so that one that is gone takes no more
/// work.
struct MainThreadDispatcher::Newest {
    std::mutex Lock;
    std::weak_ptr<PostedQueue> Queue;

    static Newest& Get()
    {
        // Never destroyed: another thread may post while the process ends.
        static auto* newest = new Newest;
        return *newest;
    }
};

MainThreadDispatcher::MainThreadDispatcher()
{
    Newest& newest = Newest::Get();
    const std::scoped_lock lock(newest.Lock);
    newest.Queue = _executionQueue;
}

MainThreadDispatcher::~MainThreadDispatcher()
{
    // `OnDispose` closes the queue as well; a second call finds it closed and empty and changes
    // nothing.
    Close();
}

bool MainThreadDispatcher::PostedQueue::Add(Action& action)
{
    const std::scoped_lock lock(Lock);
    if (IsClosed)
        return false;
    // An empty action is not stored but counts as accepted, so `Post` returns true for it while
    // the queue is open.
    if (!IsNone(action))
        Actions.push_back(std::move(action));
    return true;
}

void MainThreadDispatcher::Close()
{
    // A thread that took the queue just before may hold it a little longer, but finds it closed. What waits in it is
    // dropped here, on the main thread, and not by that thread.
    std::deque<Action> dropped;
    // Declared after `dropped`, so the lock is released first and the dropped actions are
    // destroyed without it.
    const std::scoped_lock lock(_executionQueue->Lock);
    _executionQueue->IsClosed = true;
    dropped.swap(_executionQueue->Actions);
}

void MainThreadDispatcher::Enqueue(Action action)
{
    _executionQueue->Add(action);
}

bool MainThreadDispatcher::Post(Action action)
{
    std::shared_ptr<PostedQueue> queue;
    {
        // Let go before waiting for the queue, which the main thread holds while it runs the posted work.
        Newest& newest = Newest::Get();
        const std::scoped_lock lock(newest.Lock);
        queue = newest.Queue.lock();
    }
    return queue && queue->Add(action);
}

void MainThreadDispatcher::EnqueueOne(Action action)
{
    if (IsNone(action))
        return;
    const std::scoped_lock lock(_executionQueueOneLock);
    // Of equal actions the first keeps its place in the order.
    if (std::ranges::find(_executionQueueOne, action) == _executionQueueOne.end())
        _executionQueueOne.push_back(std::move(action));
}

void MainThreadDispatcher::RegisterFrameBudget(std::string_view key, int maxPerFrame)
{
    if (key.empty())
        return;
    auto& budget = _frameBudgetQueues[key];
    if (!budget)
        budget = std::make_shared<FrameBudgetQueue>();
    // A limit of 0 or less becomes 1, since the budget's actions would otherwise never run.
    budget->MaxPerFrame = std::max(maxPerFrame, 1);
}

void MainThreadDispatcher::UnregisterFrameBudget(std::string_view key)
{
    if (const auto budget = _frameBudgetQueues.GetOr(key)) {
        const std::scoped_lock lock(budget->Lock);
        // The waiting actions are dropped without being run.
        budget->Actions.clear();
    }
    _frameBudgetQueues.Remove(key);
}

void MainThreadDispatcher::EnqueueFrameBudget(std::string_view key, Action action)
{
    EnqueueFrameBudget(key, std::span(&action, 1));
}

void MainThreadDispatcher::EnqueueFrameBudget(std::string_view key, std::span<const Action> actions)
{
    const auto budget = _frameBudgetQueues.GetOr(key);
    if (!budget) {
        Log::Warning("[MainThreadDispatcher] FrameBudget '{}' 未注册，操作将丢弃。", key);
        return;
    }
    const std::scoped_lock lock(budget->Lock);
    std::remove_copy_if(actions.begin(), actions.end(), std::back_inserter(budget->Actions), IsNone);
}

int MainThreadDispatcher::GetFrameBudgetPendingCount(std::string_view key) const
{
    const auto budget = _frameBudgetQueues.GetOr(key);
    if (!budget)
        return 0;
    const std::scoped_lock lock(budget->Lock);
    return static_cast<int>(budget->Actions.size());
}

void MainThreadDispatcher::StartUpdate(Action action)
{
    if (!IsNone(action))
        _execution.Add(std::move(action));
}

void MainThreadDispatcher::EndUpdate(const Action& action)
{
    _execution.Remove(action);
}

void MainThreadDispatcher::StartDelayEnqueue(Action action, float delay)
{
    // Starting the wait is itself a posted action, so the routine is spawned and entered in
    // `_pendingRoutines` during the frame step, not in the caller's thread.
    Enqueue({this, [this, action, delay] { _pendingRoutines[action] = Spawn(this, EnqueueAfter(action, delay)); }});
}

void MainThreadDispatcher::StopDelayEnqueue(const Action& action)
{
    _pendingRoutines.GetOr(action).Stop();
    _pendingRoutines.Remove(action);
}

Engine::Routine MainThreadDispatcher::StartRepeating(Action action, float interval)
{
    if (IsNone(action))
        return {};
    // Delayed and repeating actions share this map, so an action whose delay is still running is
    // refused here too.
    if (_pendingRoutines.Contains(action)) {
        Log::Warning("This action is already repeating.");
        return {};
    }
    return _pendingRoutines.Add(action, Spawn(this, EnqueueEvery(action, interval)));
}

Task<> MainThreadDispatcher::EnqueueAfter(Action action, float delay)
{
    co_await Delay(delay);
    // The entry stands for a wait that is still wanted: if it has been removed in the meantime,
    // the action is not posted.
    if (_pendingRoutines.Remove(action))
        Enqueue(action);
}

Task<> MainThreadDispatcher::EnqueueEvery(Action action, float interval)
{
    // With an interval of 2 the action is posted after about 2, 4 and 6 seconds. The test comes
    // after each posting, so the loop ends, and the entry goes, once the action's target is no
    // longer live.
    do {
        co_await Delay(interval);
        Enqueue(action);
    } while (action);
    _pendingRoutines.Remove(action);
}

void MainThreadDispatcher::OnFrame()
{
    RunPosted();
    RunFrameBudgets();
    _execution();
}

void MainThreadDispatcher::RunPosted()
{
    // Held until the coalesced actions have run too, so a `Post` from another thread waits for
    // this whole step; being recursive, it lets the actions themselves post.
    const std::scoped_lock lock(_executionQueue->Lock);
    // Emptiness is tested anew after each action, so an action that posts itself again every time
    // would keep this loop from ending.
    while (!_executionQueue->Actions.empty())
        TakeFirst(_executionQueue->Actions)();

    std::vector<Action> coalesced;
    {
        const std::scoped_lock lockOne(_executionQueueOneLock);
        // Taken over as a batch and run after this lock is released: the mutex is not recursive,
        // and an action may call `EnqueueOne` itself.
        coalesced.swap(_executionQueueOne);
    }
    for (const Action& action : coalesced)
        action();
}

void MainThreadDispatcher::RunFrameBudgets()
{
    for (const auto& budget : _frameBudgetQueues.Values()) {
        const std::scoped_lock lock(budget->Lock);
        // With a limit of 3 and 5 actions waiting, 3 run in this frame and 2 in the next. Actions
        // that a running one adds to its own budget count against the same limit.
        for (int run = 0; run < budget->MaxPerFrame && !budget->Actions.empty(); ++run)
            TakeFirst(budget->Actions)();
    }
}

} // namespace Durnwick::Runtime::Util

Engine::Action Velmor::Tools::DThrottlingTool::ThrottlingFrame(Engine::Action action)
{
    // The dispatcher is looked up at each call of the callback, not when the callback is made.
    return [action = std::move(action)] { MainThreadDispatcher::Instance().EnqueueOne(action); };
}
