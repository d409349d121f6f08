/*
 * Turns a modifier's authored figure into the magnitude to apply, either unchanged or multiplied
 * by the first modifier of the spec.
 */
#include "gas/game/magnitude_calculations.h"

#include "gas/runtime/effects/gameplay_effect_spec.h"

namespace GAS::Modifiers {

float GAttributeBasedCalculation::CalculateMagnitude(const Runtime::GameplayEffectSpec&, float modifierMagnitude) const
{
    return modifierMagnitude;
}

float GShiWuZhiBasedCalculation::CalculateMagnitude(const Runtime::GameplayEffectSpec& spec,
                                                    float modifierMagnitude) const
{
    const Runtime::GameplayEffectModifier& stock = spec.Modifiers().at(0);
    const float foodValue = stock.ModiferMagnitude * modifierMagnitude;
    // 3 portions worth 10 each give 30, or -30 when the stock modifier subtracts.
    return stock.Operation == Runtime::GEOperation::Minus ? -foodValue : foodValue;
}

} // namespace GAS::Modifiers
