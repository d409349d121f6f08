#include "foundation/timing/main_thread_dispatcher.h"
#include "services/net/quenlo.h"
#include "services/services_fixture.h"

#include <atomic>
#include <deque>
#include <optional>
#include <thread>

// These tests are built with the thread sanitizer too, which sees a race however the timing falls.

using Threads = ServicesFixture;

TEST_F(Threads, FormsPostedWhileTheMainThreadMakesObjectsAreAllSent)
{
    Launch();
    const Tool::Quenlo client;
    constexpr int Posts = 200;
    std::vector<Task<Engine::DataNode>> replies;
    std::atomic<bool> isPosted = false;
    std::thread poster([&] {
        for (int index = 0; index < Posts; ++index)
            replies.push_back(client.Post<Engine::DataNode>("form", {{"n", std::to_string(index)}}));
        isPosted = true;
    });
    // Each object takes a new slot, so the table of lifetimes grows, and moves, while the forms are posted.
    std::deque<Engine::Object> made;
    for (int count = 1; !isPosted; ++count) {
        (void)made.emplace_back().Existence();
        if (count % 1000 == 0)
            Step();
    }
    poster.join();
    for (Task<Engine::DataNode>& reply : replies)
        EXPECT_EQ(Finish(std::move(reply))["state"].AsInt(), 0);
}

TEST_F(Threads, WorkPostedAsTheMainThreadQueueEndsRunsOrIsRefusedAndWhatWaitsIsDroppedOnTheMainThread)
{
    struct Tally {
        std::thread::id Main = std::this_thread::get_id();
        std::atomic<std::int64_t> Accepted = 0;
        std::atomic<std::int64_t> Refused = 0;
        std::atomic<std::int64_t> Ran = 0;
        std::atomic<std::int64_t> RanElsewhere = 0;
        std::atomic<std::int64_t> EndedOnMain = 0;
        std::atomic<std::int64_t> EndedElsewhere = 0;
    } tally;
    // Lives in the posted work, so it ends where that work is destroyed.
    struct Witness {
        Tally* Counts;
        explicit Witness(Tally& counts) : Counts(&counts) {}
        Witness(Witness&& other) noexcept : Counts(std::exchange(other.Counts, nullptr)) {}
        ~Witness()
        {
            if (Counts)
                ++(std::this_thread::get_id() == Counts->Main ? Counts->EndedOnMain : Counts->EndedElsewhere);
        }
    };

    std::atomic<bool> isOver = false;
    std::vector<std::thread> posters;
    for (int poster = 0; poster < 3; ++poster) {
        posters.emplace_back([&] {
            while (!isOver) {
                const bool isTaken = MainThreadDispatcher::Post([witness = Witness(tally), &tally] {
                    ++(std::this_thread::get_id() == tally.Main ? tally.Ran : tally.RanElsewhere);
                });
                ++(isTaken ? tally.Accepted : tally.Refused);
            }
        });
    }
    // Each launch has a queue of its own, which runs work until some has come and then ends with what still waits in
    // it; between two launches there is none, and work is refused.
    for (int launch = 0; launch < 200; ++launch) {
        MainThreadDispatcher::Instance();
        for (const std::int64_t ran = tally.Ran; tally.Ran == ran;)
            Step();
        const std::int64_t refused = tally.Refused;
        RestartEngine();
        while (tally.Refused == refused)
            std::this_thread::yield();
    }
    isOver = true;
    for (std::thread& poster : posters)
        poster.join();

    EXPECT_EQ(tally.RanElsewhere, 0);
    // Work taken either ran or was dropped with its queue, both on the main thread; only refused work ends elsewhere,
    // in the hands of the thread that posted it.
    EXPECT_EQ(tally.EndedOnMain, tally.Accepted);
    EXPECT_EQ(tally.EndedElsewhere, tally.Refused);
}

TEST_F(Threads, AFormPostedOnceTheMainThreadQueueHasEndedFailsAtOnce)
{
    Launch();
    const Tool::Quenlo client;
    // Ended, though not yet freed: the queue is still there to reach, and must turn the form away.
    MainThreadDispatcher::Instance().Node().DestroyNow();
    std::optional<Task<Engine::DataNode>> reply;
    std::thread([&] { reply.emplace(client.Post<Engine::DataNode>("form", {{"n", "1"}})); }).join();
    ASSERT_TRUE(reply->IsDone()) << "the form waits for a queue that will never run it";
    EXPECT_THROW(reply->Result(), Engine::InvalidOperationError);
}
