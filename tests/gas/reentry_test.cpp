/*
 * Makes abilities and effects call back into themselves: a spy's call or a cancel listener ends,
 * starts or applies something while the player or the effect container is still in the middle of a
 * step. The first test follows a restarted run through its cues, tasks and buff. The rows of
 * `Guards` cover single cases, and `ReentryGuards` runs each of them as a test of its own.
 */
#include "engine/core/errors.h"
#include "gas/gas_fixture.h"
#include "gas/runtime/timeline/timeline_ability.h"

#include <sstream>

// Abilities and effects are ended, started and applied again from inside their own listeners, cues and tasks.

using namespace GAS::Runtime;

namespace {

using Reentry = GasFixture;

/// The calls that begin and end the lasting cue "clip" and the ongoing task "task", in their order.
std::string StartsAndEnds(const std::string& calls)
{
    std::istringstream words(calls);
    std::vector<std::string> kept;
    for (std::string call; words >> call;) {
        // The task's calls are matched by prefix, because "task.end5" carries its frame.
        if (call == "clip.add" || call == "clip.remove" || call.starts_with("task.start") ||
            call.starts_with("task.end"))
            kept.push_back(call);
    }
    return Engine::Join(kept, " ");
}

TEST_F(Reentry, ARunStartedInsideAFrameLeavesNothingBehindOnceItHasEnded)
{
    enum class Restart { EndAndActivateFromACue, ActivateFromACancelListener };
    for (const Restart restart : {Restart::EndAndActivateFromACue, Restart::ActivateFromACancelListener}) {
        const bool byCue = restart == Restart::EndAndActivateFromACue;
        SCOPED_TRACE(byCue ? "ended and activated from a cue" : "activated from a cancel listener");
        // The buff, the cue and the task run over frames 2 to 5; on frame 2 the first run is ended and a second begun.
        const auto spec = Grant(R"(
            FrameCount: 6
            InstantCues: [{markEvents: [{startFrame: 2, cues: [{class: SpyCue, Id: cue}]}]}]
            InstantTasks: [{markEvents: [{startFrame: 2, InstantTasks: [{Type: SpyTask, Data: {Id: mark}}]}]}]
            DurationalCues: [{clipEvents: [{startFrame: 2, durationFrame: 3, cue: {class: SpyLastingCue, Id: clip}}]}]
            OngoingTasks:
              - clipEvents: [{startFrame: 2, durationFrame: 3, ongoingTask: {Type: SpyOngoingTask, Data: {Id: task}}}]
            BuffGameplayEffects:
              - clipEvents:
                  - startFrame: 2
                    durationFrame: 3
                    gameplayEffect:
                      DurationPolicy: Duration
                      Duration: 9
                      GrantedTags: [Buffed]
                      Modifiers: [{AttributeName: AS_Test.Power, ModiferMagnitude: 5}]
            UniqueName: )" + std::string(byCue ? "ByCue" : "ByListener"));
        // `std::function` copies its lambda, so the flag is shared; `std::exchange` returns true
        // once and false from then on. Without it the second run would restart itself on frame 2
        // as well, and so on without end.
        auto isFirstRun = std::make_shared<bool>(true);
        const auto fromFirstRun = [isFirstRun] { return std::exchange(*isFirstRun, false); };
        if (byCue) {
            OnCall("cue.fire", [weak = std::weak_ptr(spec), fromFirstRun] {
                if (fromFirstRun()) {
                    weak.lock()->TryEndAbility();
                    weak.lock()->TryActivateAbility();
                }
            });
        } else {
            OnCall("mark.execute", [weak = std::weak_ptr(spec), fromFirstRun] {
                if (fromFirstRun())
                    weak.lock()->TryCancelAbility();
            });
            // The spec holds this listener, so a strong pointer in it would keep the spec alive
            // for good. It starts just one run, since only the first is cancelled; the second ends
            // by itself.
            spec->RegisterCancelAbility([weak = std::weak_ptr(spec)] { weak.lock()->TryActivateAbility(); });
        }

        ASSERT_TRUE(spec->TryActivateAbility());
        RunFor(1);
        ASSERT_FALSE(spec->IsActive());
        ASSERT_EQ(spec->ActiveCount(), 2);
        // Frame 5 is start 2 plus duration 3. The log opens with an end because the first run is
        // stopped before its clip and task have begun on frame 2, and stopping a run ends them all
        // the same. Then the second run begins and ends them once.
        EXPECT_EQ(StartsAndEnds(TakeCalls()), "clip.remove task.end5 clip.add task.start clip.remove task.end5");
        // The buff's own duration of 9 outlasts the run, so a count of zero shows that the ability
        // took it off.
        EXPECT_EQ(EffectCount(), 0u);
        EXPECT_EQ(Set.Power.CurrentValue(), 0);
        EXPECT_FALSE(Asc.HasTag(Tag("Buffed")));
        // A failed EXPECT does not stop the loop, so leftovers are cleared here and do not spoil
        // the second round.
        Asc.ClearGameplayEffect();
    }
}

/// Re-entry that the player and the effect container take as they should. Each row builds what it needs on a fresh
/// component.
struct Guard {
    std::string_view Name;
    std::function<void(GasFixture&)> Holds;
};

const Guard Guards[] = {
    {"APlayTakesOffTheBuffThatOutlastedTheLastRun",
     [](GasFixture& f) {
         const auto spec = f.Grant(R"(
            UniqueName: Long
            FrameCount: 3
            BuffGameplayEffects: [{clipEvents: [{startFrame: 1, durationFrame: 9, gameplayEffect: {DurationPolicy: Infinite}}]}])");
         for (int run = 0; run < 3; ++run) {
             ASSERT_TRUE(spec->TryActivateAbility());
             f.RunFor(0.5f);
             ASSERT_FALSE(spec->IsActive());
         }
         // The clip reaches from frame 1 to 10, past a run of 3, so the buff stays when the run
         // ends and the next run takes it off. Three runs therefore leave one effect, not three.
         EXPECT_EQ(f.EffectCount(), 1u);
     }},
    {"ARunStartedInsideAFrameEndsTheFramesOfItsTick",
     [](GasFixture& f) {
         const auto spec = f.Grant(R"(
            UniqueName: Quick
            FrameCount: 9
            InstantTasks: [{markEvents: [{InstantTasks: [{Type: SpyTask, Data: {Id: zero}}]}]}]
            InstantCues: [{markEvents: [{startFrame: 1, cues: [{class: SpyCue, Id: restart}]}]}])");
         f.OnCall("restart.fire", [weak = std::weak_ptr(spec), once = std::make_shared<bool>(true)] {
             if (std::exchange(*once, false)) {
                 weak.lock()->TryEndAbility();
                 weak.lock()->TryActivateAbility();
             }
         });
         // One step covers frames 0 to 5.
         dynamic_cast<TimelineAbilitySpec&>(*spec).SetPlaySpeed(5.5f / 30 / GasFixture::FrameSeconds);
         ASSERT_TRUE(spec->TryActivateAbility());
         f.Step();
         // At 30 frames a second the play speed makes a step worth 5.5 frames, the half keeping it
         // clear of a frame's edge. The restart on frame 1 gives up frames 2 to 5 of that step,
         // and frame 0 of the new run waits for the next one.
         EXPECT_EQ(f.TakeCalls(), "zero.start zero.execute restart.fire");
         f.Step();
         EXPECT_EQ(f.TakeCalls(), "zero.start zero.execute restart.fire");
     }},
    {"ABuffWhoseApplyingStopsItsAbilityIsTakenOffAtOnce",
     [](GasFixture& f) {
         const auto spec = f.Grant(R"(
            UniqueName: Shy
            FrameCount: 5
            BuffGameplayEffects:
              - clipEvents:
                  - startFrame: 1
                    durationFrame: 3
                    gameplayEffect: {DurationPolicy: Infinite, CueOnAdd: [{class: SpyCue, Id: stop}]})");
         // The cue fires while the buff is still being applied. As the effect is infinite, it
         // would stay for good if the cancelled ability lost track of it.
         f.OnCall("stop.fire", [weak = std::weak_ptr(spec)] { weak.lock()->TryCancelAbility(); });
         ASSERT_TRUE(spec->TryActivateAbility());
         f.RunFor(0.5f);
         EXPECT_EQ(f.EffectCount(), 0u);
     }},
    {"ATaskStoppedInsideItsOwnStartIsEndedAfterIt",
     [](GasFixture& f) {
         const auto spec = f.Grant(R"(
            UniqueName: Balking
            FrameCount: 5
            OngoingTasks: [{clipEvents: [{startFrame: 1, durationFrame: 2, ongoingTask: {Type: SpyOngoingTask, Data: {Id: o}}}]}])");
         f.OnCall("o.start", [weak = std::weak_ptr(spec)] { weak.lock()->TryCancelAbility(); });
         ASSERT_TRUE(spec->TryActivateAbility());
         f.RunFor(0.5f);
         // Frame 3 is start 1 plus duration 2. The cancel ends the task from within `OnStart`, and
         // it is ended once more after `OnStart` has returned.
         EXPECT_EQ(f.TakeCalls(), "o.start o.end3 o.end3");
     }},
    {"ASpecThatIsHeldCannotBeAppliedAgain",
     [](GasFixture& f) {
         const auto spec = f.Apply("DurationPolicy: Infinite");
         EXPECT_THROW(f.Asc.ApplyGameplayEffectToSelf(spec), Engine::InvalidOperationError);
         EXPECT_EQ(f.EffectCount(), 1u);
     }},
    {"AStackOnItsWayOutTakesNoNewcomer",
     [](GasFixture& f) {
         const auto effect = GasFixture::Effect(R"(
            DurationPolicy: Infinite
            Stacking: {stackingCodeName: s, stackingType: AggregateByTarget, limitCount: 3}
            CueOnRemove: [{class: SpyCue, Id: again}])");
         f.OnCall("again.fire", [&f, effect, once = std::make_shared<bool>(true)] {
             if (std::exchange(*once, false))
                 f.Asc.ApplyGameplayEffectToSelf(effect);
         });
         // The cue applies the effect again while the first stack is being removed. Joining that
         // stack would lose the newcomer with it, so a new stack of one has to remain.
         f.Asc.ApplyGameplayEffectToSelf(effect)->RemoveSelf();
         ASSERT_EQ(f.EffectCount(), 1u);
         EXPECT_EQ(f.Asc.GameplayEffectContainer().GameplayEffects().front()->StackCount, 1);
     }},
    {"ARemovalAskedOfAnotherComponentHappensAtTheOwner",
     [](GasFixture& f) {
         const auto spec = f.Apply("{DurationPolicy: Infinite, Modifiers: [{AttributeName: AS_Test.Power, "
                                   "ModiferMagnitude: 5}]}");
         // The new component does not hold this effect, so the removal has to reach `f.Asc` and
         // take the 5 off Power there.
         GasFixture::NewComponent().RemoveGameplayEffect(spec);
         EXPECT_EQ(f.EffectCount(), 0u);
         EXPECT_EQ(f.Set.Power.CurrentValue(), 0);
     }},
    {"ARemoveCueThatRemovesItsOwnEffectRunsOnce",
     [](GasFixture& f) {
         const auto spec = f.Apply("{DurationPolicy: Infinite, CueOnRemove: [{class: SpyCue, Id: once}]}");
         // Bounded, so that a removal that does start over comes to an end.
         f.OnCall("once.fire", [spec, left = std::make_shared<int>(3)] {
             // If each removal fired the cue anew, the counter would go 2, 1, 0 and the log would
             // hold three calls instead of one.
             if (--*left > 0)
                 spec->RemoveSelf();
         });
         spec->RemoveSelf();
         EXPECT_EQ(f.TakeCalls(), "once.fire");
         EXPECT_EQ(f.EffectCount(), 0u);
     }},
    {"ClearingKeepsAnEffectAppliedMeanwhile",
     [](GasFixture& f) {
         const auto successor =
             GasFixture::Effect("{DurationPolicy: Infinite, Modifiers: [{AttributeName: AS_Test.Power, "
                                "ModiferMagnitude: 5}]}");
         f.Apply("{DurationPolicy: Infinite, CueOnRemove: [{class: SpyCue, Id: handover}]}");
         f.OnCall("handover.fire", [&f, successor] { f.Asc.ApplyGameplayEffectToSelf(successor); });
         // The successor arrives from the remove cue in the middle of the clearing. Emptying the
         // container wholesale at the end would lose it.
         f.Asc.ClearGameplayEffect();
         f.OnCall("handover.fire", [] {});
         EXPECT_EQ(f.EffectCount(), 1u);
         EXPECT_EQ(f.Set.Power.CurrentValue(), 5);
     }},
};

struct ReentryGuards : GasFixture, testing::WithParamInterface<Guard> {};

TEST_P(ReentryGuards, Hold)
{
    GetParam().Holds(*this);
}

// The rows' names become part of the test names, so each must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, ReentryGuards, testing::ValuesIn(Guards),
                         [](const testing::TestParamInfo<Guard>& info) { return std::string(info.param.Name); });

} // namespace
