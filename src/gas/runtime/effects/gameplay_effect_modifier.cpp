/*
 * Picks a modifier's value; the fallback is the stored member, so the argument matters only to a
 * calculation.
 */
#include "gas/runtime/effects/gameplay_effect_modifier.h"

#include "gas/runtime/effects/magnitude_calculations.h"

namespace GAS::Runtime {

float GameplayEffectModifier::CalculateMagnitude(const GameplayEffectSpec& spec, float modifierMagnitude) const
{
    return MMC ? MMC->CalculateMagnitude(spec, modifierMagnitude) : ModiferMagnitude;
}

} // namespace GAS::Runtime
