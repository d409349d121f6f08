/*
 * Computes modifier magnitudes from a spec's stack count, attributes or caller-registered values.
 * The calculations hold authored settings and write nothing to the spec. Only
 * ScalableFloatModCalculation uses the magnitude passed in; the rest ignore it. Missing input does
 * not stop them: an unregistered value counts as 0, an attribute that is not found as 1.
 */
#include "gas/runtime/effects/magnitude_calculations.h"

#include "engine/core/log.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/attributes/attribute_set_container.h"
#include "gas/runtime/effects/gameplay_effect_spec.h"

namespace GAS::Runtime {

float ScalableFloatModCalculation::CalculateMagnitude(const GameplayEffectSpec&, float modifierMagnitude) const
{
    return k * modifierMagnitude + b;
}

float StackModCalculation::CalculateMagnitude(const GameplayEffectSpec& spec, float) const
{
    // Without stacking even b is dropped. With k 2, b 1 and three stacks the result is 7.
    return spec.Stacking.stackingType == StackingType::None ? 0 : k * static_cast<float>(spec.StackCount) + b;
}

float AttributeBasedModCalculation::CalculateMagnitude(const GameplayEffectSpec& spec, float) const
{
    return CaptureValue(spec) * k + b;
}

Handle<AbilitySystemComponent> AttributeBasedModCalculation::CapturedComponent(const GameplayEffectSpec& spec) const
{
    return attributeFromType == AttributeFrom::Target ? spec.Owner : spec.Source;
}

float AttributeBasedModCalculation::CaptureValue(const GameplayEffectSpec& spec) const
{
    const std::string& attribute = attributeName.FullName();
    const std::string& effect = spec.GameplayEffect->GameplayEffectName;

    // Track reads the live attribute. The other branches depend on what the effect's snapshot
    // policy stored: under AllOfTarget the source snapshot stays empty, so a source lookup ends in
    // the error.
    if (captureType == GEAttributeCaptureType::Track) {
        const auto component = CapturedComponent(spec);
        if (const auto* held = component ? component->AttributeSetContainer().FindAttribute(attributeName) : nullptr)
            return held->CurrentValue();
        Log::Error("Source Attribute '{}' not found in source for spec: '{}'.", attribute, effect);
    } else if (attributeFromType == AttributeFrom::Source) {
        if (const auto value = spec.SnapshotSourceAttributes.Find(attributeName))
            return *value;
        Log::Error("Source snapshot Attribute '{}' not found in source snapshot for spec: '{}'.", attribute, effect);
    } else {
        if (const auto value = spec.SnapshotTargetAttributes.Find(attributeName))
            return *value;
        Log::Error("Target snapshot Attribute '{}' not found in target snapshot for spec: '{}'.", attribute, effect);
    }
    // Replaces the attribute, not the result: with k 0.5 and b 5 the magnitude is 5.5.
    return 1;
}

float AttrBasedWithStackModCalculation::CalculateMagnitude(const GameplayEffectSpec& spec,
                                                           float modifierMagnitude) const
{
    const float attributePart = AttributeBasedModCalculation::CalculateMagnitude(spec, modifierMagnitude);
    // Leaves before the stack part is built, since an effect that does not stack must not be
    // scaled by its count.
    if (spec.Stacking.stackingType == StackingType::None)
        return attributePart;
    const float stackPart = sK * static_cast<float>(spec.StackCount) + sB;
    // With an attribute part of 10, sK 2, sB 1 and three stacks, the stack part is 7, giving 70 or
    // 17.
    return stackMagnitudeOperation == StackMagnitudeOperation::Multiply ? attributePart * stackPart
                                                                        : attributePart + stackPart;
}

float SetByCallerFromNameModCalculation::CalculateMagnitude(const GameplayEffectSpec& spec, float) const
{
    return spec.GetMapValue(valueName).value_or(0);
}

float SetByCallerFromTagModCalculation::CalculateMagnitude(const GameplayEffectSpec& spec, float) const
{
    return spec.GetMapValue(tag).value_or(0);
}

} // namespace GAS::Runtime
