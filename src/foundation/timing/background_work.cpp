#include "foundation/timing/background_work.h"

#include "foundation/timing/main_thread_dispatcher.h"

namespace Durnwick::Runtime::Util {

BackgroundWork::~BackgroundWork()
{
    // All are asked first, so that they stop side by side.
    for (const auto& job : _jobs)
        job->Thread.request_stop();
    for (const auto& job : _jobs) {
        if (job->Thread.joinable())
            job->Thread.join();
    }
}

void BackgroundWork::Job::Finish()
{
    // The thread has nothing left to do but end.
    if (Thread.joinable())
        Thread.join();
    IsOver = true;
    Done.SetResult();
}

Engine::TaskSource<> BackgroundWork::Start(std::function<void(std::stop_token)> work)
{
    std::erase_if(_jobs, [](const auto& job) { return job->IsOver; });
    const std::shared_ptr<Job>& job = _jobs.emplace_back(std::make_shared<Job>());
    // The thread holds the job weakly, so that only the main thread ever ends it.
    job->Thread = std::jthread([work = std::move(work), weak = std::weak_ptr(job)](std::stop_token stop) {
        work(stop);
        // Refused once the queue has ended; the owner's end then waits for this thread.
        MainThreadDispatcher::Post([weak] {
            if (const std::shared_ptr<Job> over = weak.lock())
                over->Finish();
        });
    });
    return job->Done;
}

} // namespace Durnwick::Runtime::Util
