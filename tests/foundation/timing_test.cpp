/*
 * Tests the main thread's queue of actions and the timers, both of which do their work as the
 * fixture moves time on with Step and RunFor. Within a step, posted actions run first, then
 * coalesced ones, then those under a frame budget, then the updates. Note makes actions that add
 * one letter to Trace, so one string shows what ran, how often and in what order.
 */
#include "engine/core/clock.h"
#include "foundation/timing/main_thread_dispatcher.h"
#include "foundation/timing/tween_manager.h"
#include "support/engine_fixture.h"

#include <thread>

namespace {

using Engine::Action;
using Tools::TweenTools::DelayedCallError;

struct Timing : EngineFixture {
    std::string Trace;
    MainThreadDispatcher& Queue = MainThreadDispatcher::Instance();

    // The action keeps a pointer to the fixture and must not run after its end. Tests that stop an
    // action later keep it in a variable to name it again.
    Action Note(char letter)
    {
        return [this, letter] { Trace += letter; };
    }
};

TEST_F(Timing, TheQueueRunsPostedThenCoalescedThenBudgetsThenUpdates)
{
    // Queues n while the coalesced work is running, so n waits for the next step.
    const Action again = [this] { Queue.EnqueueOne(Note('n')); };
    const Action throttled = Velmor::Tools::DThrottlingTool::ThrottlingFrame(Note('o'));
    const Action update = Note('u');
    Queue.StartUpdate(update);
    // Even a budget of zero lets one action through per step: b now and c in the next. The empty
    // action between them does not count.
    Queue.RegisterFrameBudget("Few", 0);
    Queue.EnqueueFrameBudget("Few", std::vector{Note('b'), Action(), Note('c')});
    // Two calls within one frame give a single o.
    throttled();
    throttled();
    Queue.EnqueueOne(again);
    // Work posted by posted work still runs in the same step, behind what was waiting already: p,
    // then q.
    Queue.Enqueue([this] { Queue.Enqueue(Note('q')); });
    Queue.Enqueue(Note('p'));
    Step();
    EXPECT_EQ(Trace, "pqobu");
    EXPECT_EQ(Queue.GetFrameBudgetPendingCount("Few"), 1);

    Queue.EndUpdate(update);
    Queue.EnqueueFrameBudget("Unknown", Note('x'));
    Step();
    EXPECT_EQ(Trace, "pqobunc");
    EXPECT_TRUE(WasLogged("FrameBudget 'Unknown' 未注册"));
    // The unknown name is reported even though there is no action to run.
    Queue.EnqueueFrameBudget("Unnamed", Action());
    EXPECT_TRUE(WasLogged("FrameBudget 'Unnamed' 未注册"));
}

TEST_F(Timing, AFailureLosesTheRestOfTheCoalescedWorkButNotOfThePosted)
{
    const auto fail = [] { throw std::runtime_error("broken action"); };
    ExpectError("broken action");
    Queue.Enqueue(fail);
    Queue.Enqueue(Note('p'));
    Queue.EnqueueOne(fail);
    Queue.EnqueueOne(Note('o'));
    // Posted actions fail singly, so p still runs. A failure in the coalesced work drops what is
    // behind it for good, and o does not come in later steps either.
    Step(4);
    EXPECT_EQ(Trace, "p");
}

TEST_F(Timing, OtherThreadsCanPost)
{
    const Action note = Note('t');
    std::thread poster([&] {
        for (int i = 0; i < 500; ++i)
            Queue.Enqueue(note);
    });
    // These steps run while the other thread may still be posting, so both ends of the queue are
    // in use at once.
    Step(20);
    // All posts must be in before the last Step. The letters are added on the main thread, so
    // Trace itself needs no lock.
    poster.join();
    Step();
    EXPECT_EQ(Trace.size(), 500U);
}

TEST_F(Timing, PostsFromAnyThreadReachTheDispatcherOfTheRunningApplicationOnly)
{
    std::thread([&] { EXPECT_TRUE(MainThreadDispatcher::Post(Note('a'))); }).join();
    Step();
    // The fixture's Queue belongs to the old dispatcher from here on, so the test uses only the
    // static calls. Posts are accepted again once Instance has made a new dispatcher.
    RestartEngine();
    // Refused, rather than left in the queue of a dispatcher that is gone.
    EXPECT_FALSE(MainThreadDispatcher::Post(Note('x')));
    MainThreadDispatcher::Instance();
    std::thread([&] { EXPECT_TRUE(MainThreadDispatcher::Post(Note('b'))); }).join();
    Step();
    EXPECT_EQ(Trace, "ab");
}

TEST_F(Timing, DelayedActionsRunOnceAndCanBeStoppedOnlyAfterTheNextStep)
{
    const Action early = Note('e');
    const Action stopped = Note('s');
    const Action repeated = Note('r');
    Queue.StartDelayEnqueue(early, 0.1f);
    Queue.StartDelayEnqueue(early, 0.3f);
    // Comes before any Step and so has no effect: e still runs, and only once although it was
    // started twice.
    Queue.StopDelayEnqueue(early);
    Queue.StartDelayEnqueue(stopped, 0.1f);
    Step();
    Queue.StopDelayEnqueue(stopped);
    // An action that is still waiting for its delay cannot be started as a repeating one too.
    EXPECT_FALSE(Queue.StartRepeating(early, 1).IsRunning());
    EXPECT_TRUE(Queue.StartRepeating(repeated, 0.4f).IsRunning());
    RunFor(1);
    Queue.StopRepeating(repeated);
    RunFor(1);
    // r runs at about 0.4 and 0.8 seconds and not after it was stopped.
    EXPECT_EQ(Trace, "err");
}

TEST_F(Timing, TimersFireAsOftenAsAskedTheNewestFirst)
{
    // OnComplete follows each of the three rounds, not just the last. A loop count of 0, as for b,
    // still fires once.
    DelayedCallError(0.09f, Note('a'))->SetLoops(3)->OnComplete += Note('.');
    DelayedCallError(0.09f, Note('b'))->SetLoops(0);
    RunFor(1);
    EXPECT_EQ(Trace, "ba.a.a.");
    EXPECT_TRUE(Manager::TweenManager::Instance().Tweens().empty());
}

TEST_F(Timing, TimersFollowTheGameSpeedAndKeepTheirTimeWhilePaused)
{
    const auto timer = DelayedCallError(1, Note('t'))->SetLoops(Manager::TweenInfo::Forever);
    // At double speed ten steps bring the timer to 0.4 of its second. The pause and the later
    // standstill must leave that share as it is.
    Engine::Time::SetScale(2);
    Step(10);
    timer->Pause();
    RunFor(2);
    timer->Play();
    Engine::Time::SetScale(0);
    // With time standing still, a timer without delay fires all the same.
    DelayedCallError(0, Note('z'));
    RunFor(2);
    EXPECT_NEAR(timer->Percentage(), 0.4f, 0.001f);
    EXPECT_EQ(Trace, "z");
}

TEST_F(Timing, KilledAndOrphanedTimersDoNotFire)
{
    SceneObject& owner = SceneObject::Create("Owner");
    // Bound to its owner, this timer neither fires nor completes once the owner is gone.
    DelayedCallError(owner, 0.05f, Note('o'))->SetLoops(Manager::TweenInfo::Forever)->OnComplete += Note('o');
    const auto victim = DelayedCallError(0.05f, Note('v'));
    // Due at the same moment as its victim, but newer and so called first; the victim is killed
    // before its turn.
    DelayedCallError(0.05f, [victim] { victim->Kill(); })->OnComplete += Note('k');
    owner.Destroy();
    RunFor(1);
    EXPECT_EQ(Trace, "k");
    EXPECT_TRUE(Manager::TweenManager::Instance().Tweens().empty());
}

} // namespace
