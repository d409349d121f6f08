#include "engine/core/task.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/task_count.h"

namespace Engine {
namespace {

/// Keeps the spawned tasks and the waits that are looked at every frame.
struct Scheduler {
    std::vector<std::unique_ptr<Detail::SpawnedTask>> Spawned;
    std::vector<Handle<FrameWait>> Waits;
};

/// Sums of frame times miss a round deadline by a rounding error; that must not cost a frame.
constexpr double TimeSlack = 1e-5;

void LogFailure(const Detail::Frame& frame)
{
    if (!frame.Error)
        return;
    try {
        std::rethrow_exception(frame.Error);
    } catch (const CancelledError&) {
        return;
    } catch (...) {
        Log::CurrentException("a task");
    }
}

/// Hands a coroutine its own frame, without suspending it.
struct ThisFrame : std::suspend_always {
    Detail::Frame* Found = nullptr;

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame)
    {
        Found = &frame.promise();
        return false;
    }
    Detail::Frame* await_resume() const { return Found; }
};

} // namespace

Routine Detail::Adopt(Lifetime owner, Frame* root)
{
    std::unique_ptr<Frame, FrameDeleter> frame(root);
    if (frame->Self.done()) {
        LogFailure(*frame);
        return {};
    }
    frame->Owner = owner;
    SpawnedTask& task = *Shared<Scheduler>().Spawned.emplace_back(std::make_unique<SpawnedTask>());
    task.Root = std::move(frame);
    return Routine(task);
}

void Detail::ResumeDueTasks()
{
    auto& waits = Shared<Scheduler>().Waits;
    for (std::size_t i = 0, count = waits.size(); i < count; ++i) {
        FrameWait* wait = waits[i].Get();
        if (!wait || wait->Waiting->IsCancelled() || !wait->Poll())
            continue;
        waits[i] = nullptr;
        wait->Waiting->Resume();
    }
    std::erase_if(waits, [](const Handle<FrameWait>& wait) { return !wait; });
}

void Detail::SweepTasks()
{
    auto& spawned = Shared<Scheduler>().Spawned;
    // By index: the locals of a dying task may spawn others.
    for (std::size_t i = 0; i < spawned.size(); ++i) {
        const Frame& root = *spawned[i]->Root;
        if (root.Self.done() || root.IsCancelled()) {
            const std::unique_ptr<SpawnedTask> ended = std::move(spawned[i]);
            LogFailure(root);
        }
    }
    std::erase(spawned, nullptr);
}

void Detail::DropAllTasks()
{
    while (!Shared<Scheduler>().Spawned.empty()) {
        for (const auto& task : Shared<Scheduler>().Spawned)
            task->Root->Owner = {};
        SweepTasks();
    }
}

std::size_t SpawnedTaskCount()
{
    return Shared<Scheduler>().Spawned.size();
}

void FrameWait::Begin(Detail::Frame& frame)
{
    Waiting = &frame;
    Shared<Scheduler>().Waits.emplace_back(this);
}

bool FrameWait::Poll()
{
    try {
        return _isOver();
    } catch (...) {
        _error = std::current_exception();
        return true;
    }
}

FrameWait NextFrame()
{
    return {[frame = Time::FrameCount()] { return Time::FrameCount() > frame; }, false};
}

FrameWait Delay(float seconds)
{
    return {[end = Time::Now() + seconds - TimeSlack] { return Time::Now() >= end; }, false};
}

FrameWait DelayReal(float seconds)
{
    return {[end = Time::RealNow() + seconds - TimeSlack] { return Time::RealNow() >= end; }, false};
}

FrameWait WaitUntil(std::function<bool()> condition)
{
    return {std::move(condition), true};
}

Task<> WhenAll(std::vector<Task<>> tasks)
{
    // All are tied to this frame from the start, so that none of them runs on after it is cancelled.
    Detail::Frame* const self = co_await ThisFrame();
    for (const Task<>& task : tasks)
        task.Frame().Parent = self;

    std::exception_ptr firstError;
    for (Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

} // namespace Engine
