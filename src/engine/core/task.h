#pragma once

#include "engine/core/errors.h"
#include "engine/core/handle.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

/// What the frames of all tasks have in common. A chain of awaiting frames ends in the one that was spawned.
struct Frame {
    std::coroutine_handle<> Self;
    Frame* Parent = nullptr;
    bool ResumesParent = false;
    Lifetime Owner = Lifetime::Application();
    std::exception_ptr Error;

    bool IsCancelled() const { return !Owner || (Parent && Parent->IsCancelled()); }
    void Resume() const
    {
        if (!IsCancelled())
            Self.resume();
    }

    struct Finish : std::suspend_always {
        const Frame* Finished;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept
        {
            if (Finished->ResumesParent && !Finished->IsCancelled())
                return Finished->Parent->Self;
            return std::noop_coroutine();
        }
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    Finish final_suspend() const noexcept { return {{}, this}; }
    void unhandled_exception() { Error = std::current_exception(); }
};

template <class T>
struct ResultFrame : Frame {
    std::optional<T> Result;

    void return_value(T value) { Result.emplace(std::move(value)); }
    T Take() { return std::move(*Result); }
};

template <>
struct ResultFrame<void> : Frame {
    void return_void() const {}
    void Take() const {}
};

struct FrameDeleter {
    void operator()(Frame* frame) const { frame->Self.destroy(); }
};

/// A frame that is suspended until something outside resumes it. It lives in that frame, so it ends with it.
struct Waiter : Object {
    Frame* Waiting = nullptr;
};

} // namespace Detail

/// A routine that starts at once, runs to its first wait and goes on in later frames, on the main thread.
/// It must be awaited or handed to `Spawn`; dropping it cancels it. It takes its arguments by value, and a capturing
/// lambda is never itself a coroutine.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::ResultFrame<T> {
        Task get_return_object()
        {
            this->Self = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    bool IsDone() const { return _frame->Self.done(); }

    /// The result of a finished task, or its exception.
    T Result()
    {
        if (!IsDone())
            throw InvalidOperationError("the task has not finished");
        if (_frame->Error)
            std::rethrow_exception(_frame->Error);
        return _frame->Take();
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> parent)
    {
        _frame->Parent = &parent.promise();
        _frame->ResumesParent = true;
    }
    T await_resume() { return Result(); }

    Detail::Frame& Frame() const { return *_frame; }
    Detail::Frame* ReleaseFrame() { return _frame.release(); }

private:
    explicit Task(promise_type* frame) : _frame(frame) {}

    std::unique_ptr<promise_type, Detail::FrameDeleter> _frame;
};

namespace Detail {

struct SpawnedTask : Object {
    std::unique_ptr<Frame, FrameDeleter> Root;
};

} // namespace Detail

/// Refers to a spawned task, to stop it ahead of its owner.
class Routine {
public:
    Routine() = default;
    explicit Routine(Handle<Detail::SpawnedTask> task) : _task(task) {}

    bool IsRunning() const { return _task && !_task->Root->Self.done() && !_task->Root->IsCancelled(); }
    /// The task is not resumed again. A task may stop itself.
    void Stop() const
    {
        if (_task)
            _task->Root->Owner = {};
    }

private:
    Handle<Detail::SpawnedTask> _task;
};

namespace Detail {

Routine Adopt(Lifetime owner, Frame* root);
/// Resumes the tasks whose wait is over, in the order in which they began to wait.
void ResumeDueTasks();
/// Frees finished and cancelled tasks, and logs the failures among them.
void SweepTasks();
void DropAllTasks();

} // namespace Detail

/// Lets a task run on by itself until it ends or its owner does; a failure is logged. The owner is an object, a handle,
/// a life handle or `Lifetime::Application()`. The locals of a cancelled task are destroyed later in the frame, so
/// their destructors must not touch the owner.
template <class T>
Routine Spawn(Lifetime owner, Task<T> task)
{
    return Detail::Adopt(owner, task.ReleaseFrame());
}

/// A wait that is looked at once a frame, after the components' `OnFrame`.
class [[nodiscard]] FrameWait : public Detail::Waiter {
public:
    FrameWait(std::function<bool()> isOver, bool mayPassAtOnce)
        : _isOver(std::move(isOver)), _mayPassAtOnce(mayPassAtOnce)
    {
    }

    bool await_ready() const { return _mayPassAtOnce && _isOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame)
    {
        Begin(frame.promise());
    }
    void await_resume() const
    {
        if (_error)
            std::rethrow_exception(_error);
    }

    /// A condition that throws ends the wait, and the task gets the exception.
    bool Poll();

private:
    void Begin(Detail::Frame& frame);

    std::function<bool()> _isOver;
    bool _mayPassAtOnce;
    std::exception_ptr _error;
};

/// Resumes in the next frame, also at time scale 0.
FrameWait NextFrame();
/// Waits seconds of game time.
FrameWait Delay(float seconds);
FrameWait DelayReal(float seconds);
/// Does not wait at all when the condition already holds.
FrameWait WaitUntil(std::function<bool()> condition);

/// A result that someone else supplies. Copies share it, any number of tasks may await it, and they resume inside the
/// call that settles it. Only the first settlement counts.
template <class T = void>
class TaskSource {
    struct Nothing {};
    using Value = std::conditional_t<std::is_void_v<T>, Nothing, T>;

    struct State {
        std::optional<Value> Result;
        std::exception_ptr Error;
        std::vector<Handle<Detail::Waiter>> Waiters;

        bool IsDone() const { return Result || Error; }
    };

    struct Awaiter : Detail::Waiter {
        explicit Awaiter(std::shared_ptr<State> source) : Source(std::move(source)) {}

        bool await_ready() const { return Source->IsDone(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame)
        {
            Waiting = &frame.promise();
            Source->Waiters.emplace_back(this);
        }
        T await_resume() const
        {
            if (Source->Error)
                std::rethrow_exception(Source->Error);
            return static_cast<T>(*Source->Result);
        }

        std::shared_ptr<State> Source;
    };

public:
    bool IsDone() const { return _state->IsDone(); }

    void SetResult(Value value = {}) const
    {
        if (IsDone())
            return;
        _state->Result = std::move(value);
        Wake();
    }

    void SetError(std::exception_ptr error) const
    {
        if (IsDone())
            return;
        _state->Error = std::move(error);
        Wake();
    }

    void Cancel() const { SetError(std::make_exception_ptr(CancelledError())); }

    Awaiter operator co_await() const { return Awaiter(_state); }

private:
    void Wake() const
    {
        for (const auto& waiter : std::exchange(_state->Waiters, {})) {
            if (waiter)
                waiter->Waiting->Resume();
        }
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// Waits for all the tasks, then passes on the first failure among them.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class... Rest>
Task<> WhenAll(Task<> first, Rest... rest)
{
    std::vector<Task<>> tasks;
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(rest)), ...);
    return WhenAll(std::move(tasks));
}

} // namespace Engine

using Engine::Delay;
using Engine::DelayReal;
using Engine::NextFrame;
using Engine::Spawn;
using Engine::Task;
using Engine::WaitUntil;
