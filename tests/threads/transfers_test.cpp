#include "foundation/timing/main_thread_dispatcher.h"
#include "services/cos_manager.h"
#include "services/net/object_store.h"
#include "services/services_fixture.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace {

/// What the store saw, kept apart from it: the store goes with the application.
struct Tally {
    std::thread::id Main = std::this_thread::get_id();
    std::atomic<int> OnMain = 0;
    std::atomic<int> Waiting = 0;
    std::atomic<int> Stopped = 0;
    std::atomic<bool> IsHolding = false;
};

/// Keeps objects in memory and holds each transfer, while told to, until it is asked to stop.
class HeldStore final : public ObjectStore {
public:
    explicit HeldStore(Tally& tally) : _tally(tally) {}

    void Put(const ObjectAccess& object, std::string bytes) override
    {
        Hold(object);
        const std::scoped_lock lock(_lock);
        _objects[object.Path] = std::move(bytes);
    }

    std::string Get(const ObjectAccess& object, Progress progress) override
    {
        Hold(object);
        std::string bytes;
        {
            const std::scoped_lock lock(_lock);
            bytes = _objects[object.Path];
        }
        const auto size = static_cast<std::int64_t>(bytes.size());
        progress(size, size);
        return bytes;
    }

private:
    void Hold(const ObjectAccess& object)
    {
        if (std::this_thread::get_id() == _tally.Main)
            ++_tally.OnMain;
        ++_tally.Waiting;
        while (_tally.IsHolding && !object.Stop.stop_requested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        --_tally.Waiting;
        if (object.Stop.stop_requested()) {
            ++_tally.Stopped;
            throw Engine::IoError("stopped");
        }
    }

    Tally& _tally;
    std::mutex _lock;
    std::map<std::string, std::string> _objects;
};

using Transfers = ServicesFixture;

TEST_F(Transfers, RunBesideTheFramesWhileTheMainThreadMakesObjectsAndEndOnIt)
{
    Tally tally;
    Launch();
    Engine::Install<ObjectStore>(std::make_unique<HeldStore>(tally));
    constexpr int Count = 40;
    std::vector<Task<bool>> puts;
    for (int index = 0; index < Count; ++index)
        puts.push_back(CosManager::Instance().SetBytes(std::string(1000, static_cast<char>('a' + index % 26)),
                                                       "saves/" + std::to_string(index)));
    // Each object takes a new slot, so the table of lifetimes grows, and moves, while the transfers come back.
    std::deque<Engine::Object> made;
    const auto isDone = [](const auto& tasks) { return std::ranges::all_of(tasks, &Task<bool>::IsDone); };
    for (int count = 1; !isDone(puts); ++count) {
        (void)made.emplace_back().Existence();
        if (count % 200 == 0)
            Step();
    }
    for (Task<bool>& put : puts)
        EXPECT_TRUE(put.Result());
    for (int index = 0; index < Count; ++index)
        EXPECT_EQ(Finish(CosManager::Instance().GetBytes("saves/" + std::to_string(index))),
                  std::string(1000, static_cast<char>('a' + index % 26)));
    EXPECT_EQ(tally.OnMain, 0);
    EXPECT_TRUE(WasLogged("progress = 100%"));
}

// The application ends while transfers wait: they are stopped and waited for before the store goes, and the tasks that
// awaited them do not go on.
TEST_F(Transfers, AnApplicationThatEndsStopsTheTransfersUnderWayAndWaitsForThem)
{
    Tally tally;
    for (int launch = 0; launch < 20; ++launch) {
        Launch();
        Engine::Install<ObjectStore>(std::make_unique<HeldStore>(tally));
        tally.IsHolding = true;
        const int stopped = tally.Stopped;
        auto wentOn = std::make_shared<int>(0);
        const auto transfer = [](std::shared_ptr<int> count) -> Task<> {
            co_await CosManager::Instance().GetBytes("saves/1");
            ++*count;
        };
        for (int index = 0; index < 3; ++index)
            Spawn(Lifetime::Application(), transfer(wentOn));
        ASSERT_TRUE(Await([&] { return tally.Waiting == 3; }));
        RestartEngine();
        EXPECT_EQ(tally.Waiting, 0);
        EXPECT_EQ(tally.Stopped, stopped + 3);
        EXPECT_EQ(*wentOn, 0);
    }
}

} // namespace
