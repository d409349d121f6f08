/*
 * Grants abilities from YAML text, activates them and steps the engine, then compares the outcome
 * with what the timeline should have done by then. Spy tasks and cues write their Id and phase to
 * a log, which TakeCalls hands over as one string, so the order of calls is tested along with the
 * calls. Activation itself plays frame 0, and later steps go on from there. Where an ability is
 * refused, CanActivate names the reason, which shows how cost, cooldown and tags rank.
 */
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "gas/gas_fixture.h"
#include "gas/runtime/timeline/area_catchers.h"
#include "gas/runtime/timeline/timeline_ability.h"

using namespace GAS::Runtime;
using Result = AbilityActivateResult;

namespace {

struct Abilities : GasFixture {
    /// Activates the ability so fast that each engine frame plays that many timeline frames, after frame 0.
    static void Play(const std::shared_ptr<AbilitySpec>& spec, float framesPerStep)
    {
        // A timeline second has 30 frames, so this speed advances framesPerStep of them in one
        // engine step. The extra 0.001 keeps rounding from stopping just short of a whole frame: 4
        // becomes 4.001, which still plays 4.
        dynamic_cast<TimelineAbilitySpec&>(*spec).SetPlaySpeed((framesPerStep + 0.001f) / 30 / FrameSeconds);
        ASSERT_TRUE(spec->TryActivateAbility());
    }
};

TEST_F(Abilities, CostAndCooldownComeOnlyWithTheirMark)
{
    const auto spec = Grant(R"(
        UniqueName: Spell
        Cost: {Modifiers: [{AttributeName: AS_Test.Health, Operation: Minus, ModiferMagnitude: 50}]}
        CooldownTime: 2
        FrameCount: 15
        InstantTasks: [{markEvents: [{startFrame: 10, InstantTasks: [{Type: GAS.Runtime.ApplyCostAndCoolDown}]}]}])");
    for (const float healthAfter : {50.0f, 0.0f}) {
        ASSERT_TRUE(spec->TryActivateAbility());
        RunFor(0.2f);
        EXPECT_EQ(spec->CanActivate(), Result::FailHasActivated);
        EXPECT_FALSE(spec->Cooldown.IsCooling());
        // The mark at frame 10 is due after 10 / 30 = 0.33 s, so nothing was paid at 0.2 s. The
        // cooldown it starts lasts until 2.33 s and still runs now, at 2.2 s; the 0.2 s that end
        // the round carry it past that.
        RunFor(2);
        EXPECT_EQ(Set.Health.CurrentValue(), healthAfter);
        // In the second round the cooldown runs too, yet health of 0 gives FailCost: the cost is
        // tested before the cooldown.
        EXPECT_EQ(spec->CanActivate(), healthAfter > 0 ? Result::FailCooldown : Result::FailCost);
        RunFor(0.2f);
    }
    EXPECT_EQ(spec->ActiveCount(), 2);
}

TEST_F(Abilities, ACooldownEffectTakesThePlaceOfTheOwnTimer)
{
    const auto spec = Grant("{UniqueName: Spell, CooldownTime: 1, Cooldown: {DurationPolicy: Duration, Duration: 50, "
                            "GrantedTags: [Cooling]}}");
    // DoCost starts the cooldown as well, without an activation. The effect lasts for the
    // CooldownTime of 1 s and not for its own Duration of 50, while the ability's own timer stays
    // at 0.
    spec->DoCost();
    RunFor(0.5f);
    EXPECT_NEAR(spec->CheckCooldown().TimeRemaining, 0.5f, 0.03f);
    EXPECT_EQ(spec->GetCooldownRemaining(), 0);
    EXPECT_EQ(spec->CanActivate(), Result::FailCooldown);
    RunFor(0.6f);
    EXPECT_EQ(spec->CanActivate(), Result::Success);
}

TEST_F(Abilities, BlockAndCancelOneAnotherByTag)
{
    const auto attack =
        Grant("{UniqueName: Attack, ManualEndAbility: true, AssetTags: [Act.Attack], ActivationOwnedTags: [Busy]}");
    const auto guard =
        Grant("{UniqueName: Guard, ManualEndAbility: true, BlockAbilityTags: [Act], CancelAbilityTags: [Act]}");
    const auto rest = Grant("{UniqueName: Rest, ActivationBlockedTags: [Busy]}");
    EXPECT_EQ(Grant("UniqueName: Rest"), rest);

    attack->TryActivateAbility();
    EXPECT_EQ(rest->CanActivate(), Result::FailTagRequirement);
    // Activating the spec directly neither cancels nor blocks the attack. That takes the call
    // through the component below, where the tag Act also covers its child Act.Attack.
    guard->TryActivateAbility();
    EXPECT_TRUE(attack->IsActive());
    guard->TryEndAbility();

    EXPECT_TRUE(Asc.TryActivateAbility("Guard"));
    EXPECT_FALSE(attack->IsActive());
    EXPECT_EQ(attack->CanActivate(), Result::FailTagRequirement);
    EXPECT_EQ(rest->CanActivate(), Result::Success);
}

TEST_F(Abilities, AFramePlaysItsSixTracksInOrder)
{
    const auto spec = Grant(R"(
        UniqueName: All
        FrameCount: 2
        OngoingTasks:
          - clipEvents: [{startFrame: 1, durationFrame: 1, ongoingTask: {Type: SpyOngoingTask, Data: {Id: ongoing}}}]
        BuffGameplayEffects:
          - clipEvents:
              - startFrame: 1
                durationFrame: 1
                gameplayEffect:
                  DurationPolicy: Duration
                  CueOnAdd: [{class: SpyCue, Id: buff}]
                  CueOnRemove: [{class: SpyCue, Id: unbuff}]
        DurationalCues: [{clipEvents: [{startFrame: 1, durationFrame: 1, cue: {class: SpyLastingCue, Id: clip}}]}]
        InstantTasks: [{markEvents: [{startFrame: 1, InstantTasks: [{Type: SpyTask, Data: '{"Id": "task"}'}]}]}]
        ReleaseGameplayEffect:
          - markEvents: [{startFrame: 1, gameplayEffectAssets: [{CueOnExecute: [{class: SpyCue, Id: release}]}]}]
        InstantCues: [{markEvents: [{startFrame: 1, cues: [{class: SpyCue, Id: cue}]}]}])");
    for (int activation = 0; activation < 2; ++activation) {
        Play(spec, 1);
        Step();
        EXPECT_EQ(
            TakeCalls(),
            "task.start cue.fire release.fire task.execute clip.add clip.tick buff.fire ongoing.start ongoing.tick1");
        Step();
        // The clips end at frame 1 + 1 = 2 and still tick in that frame before they are removed.
        // The second activation must log the same, so nothing may be left over from the first.
        EXPECT_EQ(TakeCalls(), "clip.tick clip.remove unbuff.fire ongoing.tick2 ongoing.end2");
        EXPECT_FALSE(spec->IsActive());
    }
}

TEST_F(Abilities, AfterAStopDueMarksStillFireButNoClipBegins)
{
    const auto spec = Grant(R"(
        UniqueName: Broken
        FrameCount: 20
        InstantCues:
          - markEvents:
              - {startFrame: 1, cues: [{class: SpyCue, Id: stop}]}
              - {startFrame: 3, cues: [{class: SpyCue, Id: late}]}
        DurationalCues: [{clipEvents: [{startFrame: 2, durationFrame: 9, cue: {class: SpyLastingCue, Id: clip}}]}]
        BuffGameplayEffects: [{clipEvents: [{startFrame: 1, durationFrame: 9, gameplayEffect: {DurationPolicy: Infinite}}]}]
        OngoingTasks: [{clipEvents: [{startFrame: 2, durationFrame: 9, ongoingTask: {Type: SpyOngoingTask, Data: {Id: o}}}]}])");
    OnCall("stop.fire", [&] { Asc.RemoveAbility("Broken"); });
    Play(spec, 4);
    Step(3);
    // One step plays frames 1 to 4, and the ability is removed in the midst of frame 1. The clips
    // due at frame 2 are taken back without ever having begun, the task with its end frame 2 + 9 =
    // 11, and the mark of frame 3 still fires.
    EXPECT_EQ(TakeCalls(), "stop.fire clip.remove o.end11 late.fire");
    EXPECT_EQ(EffectCount(), 0u);
}

TEST_F(Abilities, AManualTimelineRunsOnAndTakesBackItsCuesWhenEnded)
{
    const auto spec = Grant(R"(
        UniqueName: Stance
        ManualEndAbility: true
        FrameCount: 1
        DurationalCues: [{clipEvents: [{cue: {class: SpyLastingCue, Id: short}}]}]
        OngoingTasks: [{clipEvents: [{startFrame: 1, ongoingTask: {Type: SpyOngoingTask, Data: {Id: o}}}]}])");
    Play(spec, 3);
    Step();
    spec->TryEndAbility();
    // The timeline plays on to frame 3 although FrameCount is 1. The task ticks until
    // TryEndAbility, but its end is reported with the clip's own end frame, 1, and not with 3.
    EXPECT_EQ(TakeCalls(), "short.add short.tick o.start o.tick1 o.tick2 o.tick3 short.remove o.end1");
}

TEST_F(Abilities, RecordsOfUnknownClassesAreLoggedAndDoNothing)
{
    for (const char* error :
         {"'spytask' is no known class", "'SpyTask' is of another kind",
          "[QX] InstantAbilityTask SonType not found: spytask", "[QX] OngoingAbilityTask SonType not found: SpyTask",
          "[QX] TargetCatcherBase SonType not found: "})
        ExpectError(error);
    const auto spec = Grant(R"(
        UniqueName: Faulty
        InstantTasks: [{markEvents: [{InstantTasks: [{Type: spytask}, {}, {Type: SpyTask, Data: {Id: good}}]}]}]
        OngoingTasks: [{clipEvents: [{ongoingTask: {Type: SpyTask}}]}]
        ReleaseGameplayEffect: [{markEvents: [{jsonTargetCatcher: {}}]}])");
    Play(spec, 1);
    Step();
    EXPECT_EQ(TakeCalls(), "good.start good.execute");
}

TEST_F(Abilities, AreaCatchersMirrorWithTheirOwnerAndSeeAtMost32)
{
    for (int i = 0; i < 40; ++i) {
        SceneObject& body = NewComponent().Node();
        body.SetPosition(Vec2(-2, 0));
        body.AddComponent<Engine::CircleCollider2D>();
    }
    CatchAreaBox2D box;
    box.Init(Asc, Engine::Layers::All, {2, 0}, {1, 1}, 0);
    CatchAreaCircle2D circle;
    circle.Init(Asc, Engine::Layers::All, {2, 0}, 0.5f);
    EXPECT_EQ(box.CatchTargets(nullptr).size(), 0u);
    EXPECT_EQ(circle.CatchTargets(nullptr).size(), 0u);
    // Mirroring the owner turns the offset of 2 into -2, where the 40 bodies are.
    Asc.Node().SetLocalScale(Vec3(-1, 1, 1));
    EXPECT_EQ(box.CatchTargets(nullptr).size(), 32u);
    EXPECT_EQ(circle.CatchTargets(nullptr).size(), 32u);

    // The owner's mirroring no longer helps here: a centre in world space stays at 2, away from
    // the bodies, and an offset from a target finds nothing when the target is null.
    for (const auto centerType : {EffectCenterType::WorldSpace, EffectCenterType::TargetOffset}) {
        box.centerType = centerType;
        EXPECT_EQ(box.CatchTargets(nullptr).size(), 0u);
    }
}

} // namespace
