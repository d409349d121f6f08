/*
 * Checks how gameplay effects live on a component: periods, tag conditions, stacking, granted
 * abilities, cues, removal in the middle of a call and faulty assets. Effects are written as text,
 * turned into assets and applied to the fixture's Asc, and the reference that comes back tests
 * false once its effect is gone. Step moves time on by frames and RunFor by seconds. Results are
 * read from the attributes in Set and from TakeCalls, which empties the log of cue calls as it
 * answers. Specs are pooled, so a removed effect's object may soon serve another, and several
 * tests aim at just that.
 */
#include "engine/assets/asset_store.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "gas/gas_fixture.h"
#include "gas/runtime/gameplay_ability_system.h"

using namespace GAS::Runtime;

namespace {

struct Effects : GasFixture {
    Effects()
    {
        // Used as a PeriodExecution, Wound lowers the base value of Health for good, so the health
        // lost from 100 counts the periods that fired.
        Define("Wound", "{class: GameplayEffectAsset, Modifiers: [{AttributeName: AS_Test.Health, Operation: Minus, "
                        "ModiferMagnitude: 1}]}");
    }

    // Builds a one-second effect whose Power modifier follows the stack count, so Power can be
    // read as the number of stacks. The rules are spliced into the open Stacking block and must be
    // comma-separated fields without a closing brace. Effects built here share the stacking code
    // name s.
    static GameplayEffectPtr Stacking(const std::string& rules)
    {
        return Effect("{DurationPolicy: Duration, Duration: 1, Modifiers: [{AttributeName: AS_Test.Power, MMC: {class: "
                      "StackModCalculation}}], Stacking: {stackingCodeName: s, " +
                      rules + "}}");
    }
};

TEST_F(Effects, APeriodThatEndsWithTheDurationStillFires)
{
    const auto spec = Apply("{DurationPolicy: Duration, Duration: 3, Period: 1, PeriodExecution: Wound}");
    RunFor(0.9f);
    EXPECT_EQ(Set.Health.BaseValue(), 100);
    // The clock is now at 2.9 s, so the periods at 1 s and 2 s have fired. The next run passes 3
    // s, where the last period and the end of the duration coincide: the wound must land before
    // the spec is released.
    RunFor(2);
    EXPECT_EQ(Set.Health.BaseValue(), 98);
    EXPECT_TRUE(spec);
    RunFor(0.2f);
    EXPECT_EQ(Set.Health.BaseValue(), 97);
    EXPECT_FALSE(spec);
}

TEST_F(Effects, OneFrameCanHoldSeveralPeriodsAndAPauseHoldsNone)
{
    // Two periods of 0.008 s fit into one frame but a third does not, hence a loss of exactly 2.
    Apply("{DurationPolicy: Infinite, Period: 0.008, PeriodExecution: Wound}");
    Step();
    EXPECT_EQ(Set.Health.BaseValue(), 98);

    // Pausing the system and a time scale of zero are separate ways to stop time, so each gets its
    // own five frames.
    GAS::GameplayAbilitySystem::GAS().Pause();
    Step(5);
    GAS::GameplayAbilitySystem::GAS().Unpause();
    Engine::Time::SetScale(0);
    Step(5);
    EXPECT_EQ(Set.Health.BaseValue(), 98);
}

TEST_F(Effects, TagsRefuseBlockSuspendAndRemove)
{
    EXPECT_FALSE(Apply("{DurationPolicy: Infinite, ApplicationRequiredTags: [Armed]}"));

    // The component holds the child tag Holy.Very while the effect names its parent Holy: immunity
    // matches down the tag tree.
    Asc.AddFixedTag(Tag("Holy.Very"));
    // The spec is created by hand because the listener has to be registered before the effect is
    // applied.
    const auto blocked = Effect(R"(
        DurationPolicy: Infinite
        ApplicationImmunityTags: [Holy]
        GrantedAbilities: [{AbilityAsset: {class: TimelineAbilityAsset, UniqueName: Gift}}])")
                             ->CreateSpec();
    bool wasTold = false;
    blocked->RegisterOnImmunityBlock([&](Component&, GameplayEffectSpec&) { wasTold = true; });
    EXPECT_FALSE(Asc.ApplyGameplayEffectToSelf(blocked));
    EXPECT_TRUE(wasTold);
    EXPECT_FALSE(Asc.AbilityContainer().HasAbility("Gift"));

    // Without Armed the effect is added but stays inactive: the add cues run, while the modifier
    // and the activation cue wait. The cue named refused stays silent because Holy.Very is still
    // on the component.
    const auto gated = Apply(R"(
        DurationPolicy: Infinite
        OngoingRequiredTags: [Armed]
        GrantedTags: [Buff.Strong]
        Modifiers: [{AttributeName: AS_Test.Power, ModiferMagnitude: 5}]
        CueOnAdd: [{class: SpyCue, Id: added}, {class: SpyCue, Id: refused, ImmunityTags: [Holy]}]
        CueOnActivate: [{class: SpyCue, Id: activated}]
        CueOnDeactivate: [{class: SpyCue, Id: deactivated}]
        CueOnRemove: [{class: SpyCue, Id: removed}]
        CueDurational: [{class: SpyLastingCue, Id: c}])");
    Step();
    EXPECT_EQ(TakeCalls(), "added.fire c.add");
    EXPECT_EQ(Set.Power.CurrentValue(), 0);

    // The modifier counts as soon as the tag arrives, with no frame in between. The Step after it
    // is what puts c.tick into the log.
    Asc.AddFixedTag(Tag("Armed"));
    EXPECT_EQ(Set.Power.CurrentValue(), 5);
    Step();
    // Buff matches the granted tag Buff.Strong. An active effect is deactivated before it is
    // removed, which gives the order of the calls below.
    Apply("RemoveGameplayEffectsWithTags: [Buff]");
    EXPECT_FALSE(gated);
    EXPECT_EQ(TakeCalls(), "activated.fire c.on c.tick deactivated.fire c.off removed.fire c.remove");
    EXPECT_EQ(Set.Power.CurrentValue(), 0);
}

TEST_F(Effects, StacksMergeByTargetOrBySourceAndOverflow)
{
    Component& other = NewComponent();
    const auto bySource = Stacking("stackingType: AggregateBySource, limitCount: 2");
    EXPECT_NE(Asc.ApplyGameplayEffectToSelf(bySource), other.ApplyGameplayEffectTo(bySource, Asc));
    Asc.ClearGameplayEffect();

    // The first two applications fill the limit of 2. The third still answers the same spec and
    // leaves Power at 2, but sets off Wound, so Health drops to 99.
    const auto byTarget = Stacking("stackingType: AggregateByTarget, limitCount: 2, overflowEffects: [Wound]");
    const auto stack = Asc.ApplyGameplayEffectToSelf(byTarget);
    EXPECT_EQ(other.ApplyGameplayEffectTo(byTarget, Asc), stack);
    EXPECT_EQ(other.ApplyGameplayEffectTo(byTarget, Asc), stack);
    EXPECT_EQ(Set.Power.CurrentValue(), 2);
    EXPECT_EQ(Set.Health.CurrentValue(), 99);
    Asc.ClearGameplayEffect();

    // With a limit of 1 the second application already overflows. It is refused and also clears
    // the existing stack, so no effect is left.
    const auto bursting = Stacking("stackingType: AggregateByTarget, limitCount: 1, denyOverflowApplication: true, "
                                   "clearStackOnOverflow: true, durationRefreshPolicy: RefreshOnSuccessfulApplication");
    EXPECT_TRUE(Asc.ApplyGameplayEffectToSelf(bursting));
    EXPECT_FALSE(Asc.ApplyGameplayEffectToSelf(bursting));
    EXPECT_EQ(EffectCount(), 0u);
}

TEST_F(Effects, AnExpiringStackLosesOneAtATimeAndItsModifiersFollow)
{
    const auto effect = Stacking(
        "stackingType: AggregateByTarget, limitCount: 3, expirationPolicy: RemoveSingleStackAndRefreshDuration");
    for (int i = 0; i < 3; ++i)
        Asc.ApplyGameplayEffectToSelf(effect);
    // The half second puts the readings midway between expiries, at 0.5, 1.5, 2.5 and 3.5 s, where
    // the stacks are 3, 2, 1 and 0.
    RunFor(0.5f);
    for (const float stacks : {3.0f, 2.0f, 1.0f, 0.0f}) {
        EXPECT_EQ(Set.Power.CurrentValue(), stacks);
        RunFor(1);
    }
}

TEST_F(Effects, GrantedAbilitiesFollowTheirPolicies)
{
    Define("Gift", "{class: TimelineAbilityAsset, UniqueName: Gift, ManualEndAbility: true}");
    // Looks the ability up afresh on each call, since its spec comes and goes during the test. The
    // answer is null while it is not granted.
    const auto gift = [&] { return Asc.AbilityContainer().AbilitySpecs().GetOr("Gift"); };

    // The empty first entry names no ability and must not keep the second from being granted.
    // Adding and removing Armed switches the effect on and off, and the ability follows.
    const auto synced = Apply(R"(
        DurationPolicy: Infinite
        OngoingRequiredTags: [Armed]
        GrantedAbilities:
          - {}
          - {AbilityAsset: Gift, AbilityLevel: 4, ActivationPolicy: SyncWithEffect, DeactivationPolicy: SyncWithEffect,
             RemovePolicy: SyncWithEffect})");
    EXPECT_EQ(gift()->Level(), 4);
    Asc.AddFixedTag(Tag("Armed"));
    EXPECT_TRUE(gift()->IsActive());
    Asc.RemoveFixedTag(Tag("Armed"));
    EXPECT_FALSE(gift()->IsActive());
    synced->RemoveSelf();
    EXPECT_FALSE(gift());

    // The ability outlives its effect, whose pooled spec is in other use by the time the ability ends.
    Apply("{DurationPolicy: Infinite, GrantedAbilities: [{AbilityAsset: Gift, ActivationPolicy: WhenAdded, "
          "RemovePolicy: WhenEnd}]}")
        ->RemoveSelf();
    Apply("DurationPolicy: Infinite");
    EXPECT_TRUE(gift()->IsActive());
    Asc.TryEndAbility("Gift");
    EXPECT_FALSE(gift());
}

TEST_F(Effects, MayRemoveThemselvesAndOneAnotherFromInsideAnyCall)
{
    // The effect carries the very tag it removes, so it takes itself out before its activation cue
    // can fire.
    EXPECT_FALSE(Apply("{DurationPolicy: Infinite, AssetTags: [A], RemoveGameplayEffectsWithTags: [A], CueOnActivate: "
                       "[{class: SpyCue, Id: never}]}"));
    EXPECT_EQ(TakeCalls(), "");

    // At each of the five moments of a lasting cue, the handler clears the effects and applies a
    // new one. The id differs per round, so a handler left from an earlier round, whose successor
    // has gone out of scope, is not called again.
    for (const std::string moment : {"add", "on", "tick", "off", "remove"}) {
        const std::string id = "in_" + moment;
        EffectSpecRef successor;
        // The successor takes the pooled object that the removal has just freed.
        OnCall(id + "." + moment, [&] {
            if (std::exchange(successor, nullptr))
                ADD_FAILURE() << "told twice";
            Asc.ClearGameplayEffect();
            successor = Apply("{DurationPolicy: Duration, Duration: 9, Modifiers: [{AttributeName: AS_Test.Power, "
                              "ModiferMagnitude: 1}]}");
        });
        Apply(
            "{DurationPolicy: Duration, Duration: 0.03, GrantedTags: [G], CueDurational: [{class: SpyLastingCue, Id: " +
            id + "}]}");
        // Four frames outlast the 0.03 s duration, so the off and remove moments arrive without
        // help. Afterwards just the successor may remain: Power is 1 and the tag G is gone.
        Step(4);
        ASSERT_TRUE(successor) << moment;
        EXPECT_EQ(EffectCount(), 1u) << moment;
        EXPECT_EQ(Set.Power.CurrentValue(), 1) << moment;
        EXPECT_FALSE(Asc.HasTag(Tag("G"))) << moment;
        Asc.ClearGameplayEffect();
    }
}

TEST_F(Effects, ASpecReusedDuringTheTickIsNotTickedInItsPredecessorsPlace)
{
    // This effect must come first, so that its wound falls before doomed has its turn in the same
    // tick. A period of 0.015 s fits once into a frame, so the handler below runs once; a second
    // run would find doomed already empty.
    Apply("{DurationPolicy: Infinite, Period: 0.015, PeriodExecution: Wound}");
    const auto doomed = Apply("DurationPolicy: Infinite");
    EffectSpecRef successor;
    Set.Health.RegisterPostCurrentValueChange([&](AttributeBase&, float, float) {
        doomed->RemoveSelf();
        successor = Apply("DurationPolicy: Infinite");
    });
    Step();
    EXPECT_EQ(successor->ElapsedTime, 0);
}

TEST_F(Effects, EndSilentlyWithTheirComponent)
{
    Component& doomed = NewComponent();
    const auto spec = Asc.ApplyGameplayEffectTo(Effect(R"(
        DurationPolicy: Infinite
        Period: 1
        PeriodExecution: Wound
        CueOnRemove: [{class: SpyCue, Id: never}]
        Modifiers:
          - AttributeName: AS_Test.Power
            MMC: {class: AttributeBasedModCalculation, captureType: Track, attributeName: AS_Test.Health})"),
                                                doomed);
    // Holding the attribute set keeps Power readable after the node is destroyed. It must stay at
    // 100 although Set's health then drops to 5, so the tracking modifier no longer acts.
    const auto kept = doomed.AttrSet<AS_Test>();
    doomed.Node().Destroy();
    Step(2);
    Set.SetBaseHealth(5);
    EXPECT_FALSE(spec);
    EXPECT_EQ(kept->Power.CurrentValue(), 100);
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(Effects, AFailingCueSkipsTheRestOfItsListButNotTheEffect)
{
    OnCall("bad.fire", [] { throw std::runtime_error("broken cue"); });
    ExpectError("broken cue");
    // The call is logged before the exception leaves the cue. The cue named next is then skipped,
    // yet the modifier still raises the base value of Power to 2.
    Apply("{CueOnExecute: [{class: SpyCue, Id: bad}, {class: SpyCue, Id: next}], Modifiers: [{AttributeName: "
          "AS_Test.Power, ModiferMagnitude: 2}]}");
    EXPECT_EQ(TakeCalls(), "bad.fire");
    EXPECT_EQ(Set.Power.BaseValue(), 2);
}

TEST_F(Effects, ReadyMadeCuesComeAndGoWithTheEffect)
{
    ExpectError("Animator is null. Please check the cue asset: , AnimatorRelativePath: Nowhere, "
                "IncludeChildrenAnimator: False");
    // The animation cue fails to find its animator and reports it, and the two cues after it must
    // still be set up. The effect starts inactive for want of Lit, so the glow exists but is
    // hidden.
    const auto spec = Apply(R"(
        DurationPolicy: Infinite
        OngoingRequiredTags: [Lit]
        CueDurational:
          - {class: CueAnimation, AnimatorRelativePath: Nowhere}
          - {class: CueVFX, VfxPrefab: {name: Glow}, Offset: [0, 2]}
          - {class: CuePlaySound})");
    ASSERT_EQ(Asc.Node().Children().size(), 1u);
    const Handle<SceneObject> glow = Asc.Node().Children().front();
    EXPECT_EQ(glow->LocalPosition().y, 2);
    EXPECT_FALSE(glow->IsActive());
    EXPECT_TRUE(Asc.Node().GetComponent<Engine::AudioSource>());
    Asc.AddFixedTag(Tag("Lit"));
    EXPECT_TRUE(glow->IsActive());
    spec->RemoveSelf();
    Step();
    EXPECT_FALSE(glow);
}

TEST_F(Effects, FaultyAssetsAreReportedWithFileAndLine)
{
    const auto load = [](const std::string& name) { return Engine::Assets().Load(GasAsset::AddressOf(name)); };
    Define("Loop", "class: GameplayEffectAsset\nPeriodExecution: Loop");
    Define("Dangling", "class: GameplayEffectAsset\nPeriodExecution: Nowhere");
    Define("Misspelt", "class: GameplayEffectAsset\nModifiers: [{AttributeName: AS_Test.Helth}]");
    Define("Preset", "class: AbilitySystemComponentPreset\nAttributeSets: [Test, Tset]");
    // The faults sit on the second line of each text, hence the 2 in the messages. A broken
    // reference to another effect makes the load fail, while a misspelt attribute or set name is
    // reported and the asset still loads.
    for (const char* fault :
         {"Preset.asset:2: 'Tset'", "Loop.asset:2", "Dangling.asset:2", "Misspelt.asset:2: 'AS_Test.Helth'"})
        ExpectError(fault);
    EXPECT_FALSE(load("Loop"));
    EXPECT_FALSE(load("Dangling"));
    EXPECT_TRUE(load("Misspelt"));
    EXPECT_TRUE(load("Preset"));
}

} // namespace
