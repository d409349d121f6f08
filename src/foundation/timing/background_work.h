#pragma once

#include "engine/core/task.h"

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

namespace Durnwick::Runtime::Util {

/// Runs work that blocks, such as a transfer that may wait half a minute for its reply, on a thread of its own while
/// the frames go on, and brings what came of it back to the main thread through the main-thread queue.
///
/// The work is handed values and hands back a value or an exception: it reads and writes nothing of the game, logs
/// nothing, and posts anything else it has to tell with `MainThreadDispatcher::Post`. The owner's end asks the work
/// under way to stop and waits for it, so the work may use whatever outlives its owner.
class BackgroundWork {
public:
    BackgroundWork() = default;
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    ~BackgroundWork();

    /// The task goes on on the main thread, in a later frame, with what `work` returned or threw. It does not go on
    /// where the main-thread queue or the owner has ended first.
    template <class T>
    Task<T> Run(std::function<T(std::stop_token)> work)
    {
        // Plain values only: the last holder of it may be the work's thread.
        struct Outcome {
            std::optional<T> Value;
            std::exception_ptr Error;
        };
        const auto outcome = std::make_shared<Outcome>();
        co_await Start([work = std::move(work), outcome](std::stop_token stop) {
            try {
                outcome->Value.emplace(work(stop));
            } catch (...) {
                outcome->Error = std::current_exception();
            }
        });
        if (outcome->Error)
            std::rethrow_exception(outcome->Error);
        co_return std::move(*outcome->Value);
    }

private:
    struct Job {
        Engine::TaskSource<> Done;
        std::jthread Thread;
        bool IsOver = false;

        /// On the main thread, once the work has posted that it is over.
        void Finish();
    };

    Engine::TaskSource<> Start(std::function<void(std::stop_token)> work);

    std::list<std::shared_ptr<Job>> _jobs;
};

} // namespace Durnwick::Runtime::Util

using Durnwick::Runtime::Util::BackgroundWork;
