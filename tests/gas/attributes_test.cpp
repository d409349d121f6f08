/*
 * Applies effects written as YAML to the fixture's attribute set and checks how base values,
 * modifiers, clamps and filters combine into current values. A lasting effect changes the current
 * value and leaves the base alone, while an instant one writes to the base. Changing a base value
 * makes the attribute compute again, which several tests use to see whether a calculation follows
 * its source or has forgotten it.
 */
#include "gas/gas_fixture.h"
#include "gas/runtime/attributes/attribute_set_container.h"
#include "gas/runtime/attributes/composite_attribute.h"

#include <fmt/core.h>

using namespace GAS::Runtime;

namespace {

struct Attributes : GasFixture {
    EffectSpecRef Modify(std::string_view attribute, std::string_view operation, float magnitude,
                         std::string_view policy = "Infinite")
    {
        // Doubled braces become single ones, so Modify("Power", "Add", 5) applies {DurationPolicy:
        // Infinite, Modifiers: [{AttributeName: AS_Test.Power, Operation: Add, ModiferMagnitude:
        // 5}]}.
        return Apply(fmt::format(
            "{{DurationPolicy: {}, Modifiers: [{{AttributeName: AS_Test.{}, Operation: {}, ModiferMagnitude: {}}}]}}",
            policy, attribute, operation, magnitude));
    }

    /// A lasting effect that adds the calculation's result to Power.
    static GameplayEffectPtr Calculated(const std::string& calculation, const std::string& more = "")
    {
        // An empty `more` leaves a comma before the closing brace, which YAML allows.
        return Effect(
            "{DurationPolicy: Infinite, Modifiers: [{AttributeName: AS_Test.Power, ModiferMagnitude: 5, MMC: {" +
            calculation + "}}], " + more + "}");
    }
};

TEST_F(Attributes, ModifiersFoldInOrderAndANewcomerTakesTheFreedPlace)
{
    const auto first = Modify("Power", "Add", 5);
    Modify("Power", "Multiply", 2);
    EXPECT_EQ(Set.Power.CurrentValue(), 10);
    first->RemoveSelf();
    // Takes the place of the removed addition, before the doubling: (0 + 3) * 2 = 6. At the end of
    // the list it would give 0 * 2 + 3 = 3. The three that follow then make (40 - 4) / 4 = 9.
    Modify("Power", "Add", 3);
    EXPECT_EQ(Set.Power.CurrentValue(), 6);
    Modify("Power", "Override", 40);
    Modify("Power", "Minus", 4);
    Modify("Power", "Divide", 4);
    EXPECT_EQ(Set.Power.CurrentValue(), 9);
    EXPECT_EQ(Set.Power.BaseValue(), 0);

    Asc.Disable();
    EXPECT_EQ(Set.Power.CurrentValue(), 0);
}

TEST_F(Attributes, OnlyTheCurrentValueIsClampedAndOnlyBeforeTheFilters)
{
    Modify("Capped", "Add", 50, "Instant");
    EXPECT_EQ(Set.Capped.BaseValue(), 50);
    EXPECT_EQ(Set.Capped.CurrentValue(), 10);

    Set.Capped.RegisterPreCurrentValueChange([](AttributeBase&, float value) { return value * 2; });
    // 8 lies within the cap of 10 and the filter doubles it to 16. A clamp after the filters would
    // have cut that to 10.
    Set.Capped.SetCurrentValue(8);
    EXPECT_EQ(Set.Capped.CurrentValue(), 16);

    Modify("Health", "Divide", 0);
    EXPECT_EQ(Set.Health.CurrentValue(), Unbounded);
    // 0 / 0 is not a number, and no clamp brings it back into range, unlike the infinity that 100
    // / 0 gives for Health.
    Modify("Power", "Divide", 0);
    EXPECT_TRUE(std::isnan(Set.Power.CurrentValue()));
}

TEST_F(Attributes, ATinyChangeIsStoredButNotReported)
{
    int reports = 0;
    Set.Health.RegisterPostCurrentValueChange([&](AttributeBase&, float, float) { ++reports; });
    // As a float this is the next number above 100, so the comparison below would notice if the
    // change had been dropped and not merely left unreported.
    Set.SetBaseHealth(100.00001f);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(Asc.GetAttributeBaseValue("AS_Test", "Health"), 100.00001f);
    EXPECT_EQ(Asc.GetAttributeBaseValue("AS_Test", "health"), std::nullopt);
    Set.SetBaseHealth(99);
    EXPECT_EQ(reports, 1);
}

TEST_F(Attributes, ModesAndSupportedOperationsAreEnforced)
{
    Modify("Highest", "Override", 3);
    Modify("Highest", "Override", 7);
    // The greatest of the overrides wins, even though 7 is below the 100 that returns without
    // them.
    EXPECT_EQ(Set.Highest.CurrentValue(), 7);
    Asc.ClearGameplayEffect();
    EXPECT_EQ(Set.Highest.CurrentValue(), 100);

    const auto fails = [](const char* text) {
        return testing::ThrowsMessage<Engine::InvalidOperationError>(testing::HasSubstr(text));
    };
    EXPECT_THAT([&] { Modify("Highest", "Add", 1, "Instant"); }, fails("But AS_Test.Highest is MaxValueOnly"));
    EXPECT_THAT([&] { Modify("Highest", "Add", 1); }, fails("MaxValueOnly mode only support override operation."));
    Asc.ClearGameplayEffect();
    EXPECT_THAT([&] { Modify("AddOnly", "Minus", 1); }, fails("Unsupported operation."));
    EXPECT_EQ(Set.AddOnly.CurrentValue(), 0);
}

TEST_F(Attributes, CalculationsGiveTheirMagnitudes)
{
    const std::string stacks = "Stacking: {stackingType: AggregateByTarget, stackingCodeName: s, limitCount: 5}";
    const std::string health = "captureType: Track, attributeName: AS_Test.Health, k: 0.1";
    const struct {
        std::string Calculation, Stacking;
        float AfterThree;
    } cases[] = {
        {"class: ScalableFloatModCalculation, k: 2, b: 1", stacks, 11},
        {"class: StackModCalculation", stacks, 3},
        {"class: StackModCalculation", "", 0},
        {"class: AttrBasedWithStackModCalculation, " + health, stacks, 13},
        {"class: AttrBasedWithStackModCalculation, stackMagnitudeOperation: Multiply, " + health, stacks, 30},
        {"class: SetByCallerFromNameModCalculation, valueName: given", stacks, 7},
        {"class: SetByCallerFromTagModCalculation, tag: Given", stacks, 0},
    };
    // Power starts at 0, so it shows the magnitude itself. Three applications make one effect with
    // three stacks: 5 * 2 + 1 = 11 is counted once, and a tenth of Health's 100 gives 10 + 3 = 13
    // or 10 * 3 = 30. Without stacking the stack count gives 0. A value registered for Given.Child
    // is not found under Given.
    for (const auto& [calculation, stacking, expected] : cases) {
        const auto effect = Calculated(calculation, stacking);
        for (int i = 0; i < 3; ++i) {
            const auto spec = effect->CreateSpec();
            spec->RegisterValue("given", 7);
            spec->RegisterValue(Tag("Given.Child"), 9);
            Asc.ApplyGameplayEffectToSelf(spec);
        }
        EXPECT_FLOAT_EQ(Set.Power.CurrentValue(), expected) << calculation;
        Asc.ClearGameplayEffect();
    }
}

TEST_F(Attributes, ATrackedAttributeIsFollowedAndASnapshotIsNot)
{
    const std::string reads = "class: AttributeBasedModCalculation, attributeName: AS_Test.Health";
    Component& source = NewComponent();
    Component& remembering = NewComponent();
    const auto tracking = source.ApplyGameplayEffectTo(Calculated(reads + ", captureType: Track"), Asc);
    source.ApplyGameplayEffectTo(Calculated(reads, "SpecifiedSnapshotConfigs: [{AttributeName: AS_Test.Health}]"),
                                 remembering);

    SetOf(source).SetBaseHealth(60);
    // Forces a new computation after the source's health has fallen to 60. The snapshot still
    // gives 100, hence 1 + 100 = 101.
    SetOf(remembering).SetBasePower(1);
    EXPECT_EQ(Set.Power.CurrentValue(), 60);
    EXPECT_EQ(SetOf(remembering).Power.CurrentValue(), 101);

    source.Node().Destroy();
    Step();
    ExpectError("Source Attribute 'AS_Test.Health' not found in source for spec");
    // The source is gone, so this computation logs the error announced above and the modifier adds
    // 1: 10 + 1 = 11.
    Set.SetBasePower(10);
    EXPECT_EQ(Set.Power.CurrentValue(), 11);
    tracking->RemoveSelf();
    EXPECT_EQ(Set.Power.CurrentValue(), 10);
}

TEST_F(Attributes, ARecomputationInsideARemovalPassesOverTheRecycledSpec)
{
    const auto effect = Effect(R"(
        DurationPolicy: Infinite
        Modifiers:
          - {AttributeName: AS_Test.Health, ModiferMagnitude: 1}
          - {AttributeName: AS_Test.Power, MMC: {class: StackModCalculation, b: 5}})");
    const auto spec = Asc.ApplyGameplayEffectToSelf(effect);
    // Removing the effect changes Health, and this callback then has Power computed in the middle
    // of the removal. The effect's second modifier must no longer count by then, so Power is just
    // its new base of 2.
    Set.Health.RegisterPostCurrentValueChange([&](AttributeBase&, float, float) { Set.SetBasePower(2); });
    spec->RemoveSelf();
    EXPECT_EQ(Set.Power.CurrentValue(), 2);
}

TEST_F(Attributes, ACompositeFollowsItsParts)
{
    AttributeBase base("Own", "Base", 10), bonus("Own", "Bonus", 0.5f), factor("Own", "Factor", 2),
        penalty("Own", "Penalty", 0.25f);
    CompositeAttribute total(base, nullptr, &bonus, &factor, &penalty, 0, 30);
    // 10 * (1 + 0.5) * 2 * (1 - 0.25) = 22.5, with the null part left out. A base of 20 would give
    // 45 and is held at the upper limit of 30.
    EXPECT_EQ(total.Value(), 22.5f);
    base.SetCurrentValue(20);
    EXPECT_EQ(total.Value(), 30);
    total.Dispose();
    base.SetCurrentValue(0);
    // After Dispose the total no longer listens to its parts and keeps its last value.
    EXPECT_EQ(total.Value(), 30);
}

} // namespace
