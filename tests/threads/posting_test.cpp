#include "services/net/quenlo.h"
#include "services/services_fixture.h"

#include <deque>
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
