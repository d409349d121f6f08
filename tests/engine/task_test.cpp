/*
 * Spawns coroutines under a lifetime, steps the engine and checks when they resume, when they stay
 * silent and what gets logged. The helper tasks write through pointers to locals of the test,
 * which reads their progress there.
 */
#include "engine/core/task.h"

#include "engine/core/clock.h"
#include "support/engine_fixture.h"

using namespace Engine;

namespace {

using TaskTest = EngineFixture;

Task<int> After(float seconds, int value)
{
    co_await Delay(seconds);
    co_return value;
}

Task<> Store(int* target, float seconds, int value)
{
    *target = co_await After(seconds, value);
}

Task<> StoreFrom(int* target, TaskSource<int> source)
{
    *target = co_await source;
}

Task<> CountFrames(int* frames)
{
    for (;; ++*frames)
        co_await NextFrame();
}

Task<> Fail()
{
    co_await NextFrame();
    throw std::runtime_error("broken");
}

Task<> EndOwnerThenGoOn(std::unique_ptr<Object>* owner, int* steps)
{
    co_await NextFrame();
    // Ends the owner from within its own task: the code runs on to the next co_await, and the
    // second increment is not reached.
    owner->reset();
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

} // namespace

TEST_F(TaskTest, DelaysFollowTheTimeScaleAndFramesDoNot)
{
    int value = 0;
    int frames = 0;
    Spawn(Lifetime::Application(), Store(&value, 1, 7));
    const Routine counting = Spawn(Lifetime::Application(), CountFrames(&frames));

    Time::SetScale(0);
    Step(100);
    counting.Stop();
    Time::SetScale(2);
    // The delay of 1 second at scale 2 is over after 25 steps but not after 24; the 100 steps at
    // scale 0 added nothing to it.
    Step(24);
    EXPECT_EQ(value, 0);
    Step();
    EXPECT_EQ(value, 7);
    EXPECT_EQ(frames, 100);
}

TEST_F(TaskTest, NothingRunsOnAfterItsOwner)
{
    int value = 0;
    int steps = 0;
    const TaskSource<int> source;
    auto owner = std::make_unique<Object>();
    Spawn(*owner, WhenAll(Store(&value, 1, 1), StoreFrom(&value, source)));
    Spawn(*owner, EndOwnerThenGoOn(&owner, &steps));

    Object pooled;
    Spawn(pooled.CurrentLife(), StoreFrom(&value, source));
    Step();
    // Ends the life but not the object; the result set afterwards then reaches neither waiting
    // task.
    pooled.EndLife();
    source.SetResult(2);
    RunFor(2);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(steps, 1);
}

TEST_F(TaskTest, FailuresAreLoggedButCancellationIsNot)
{
    int value = 0;
    const TaskSource<int> source;
    ExpectError("broken");
    Spawn(Lifetime::Application(), StoreFrom(&value, source));
    // Fail throws after a frame, yet Store under the same WhenAll still finishes and sets 3.
    const Routine both = Spawn(Lifetime::Application(), WhenAll(Fail(), Store(&value, 0.1f, 3)));
    source.Cancel();
    ASSERT_TRUE(RunUntil([&] { return !both.IsRunning(); }));
    EXPECT_EQ(value, 3);
}
