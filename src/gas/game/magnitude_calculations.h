#pragma once

#include "gas/runtime/effects/magnitude_calculations.h"

namespace GAS::Modifiers {

/// Passes the authored magnitude through.
class GAttributeBasedCalculation final : public Runtime::ModifierMagnitudeCalculation {
public:
    float CalculateMagnitude(const Runtime::GameplayEffectSpec& spec, float modifierMagnitude) const override;
};

/// The food value (ShiWuZhi) of a food effect: the portions that its first modifier moves, times the value of one.
class GShiWuZhiBasedCalculation final : public Runtime::ModifierMagnitudeCalculation {
public:
    float CalculateMagnitude(const Runtime::GameplayEffectSpec& spec, float modifierMagnitude) const override;
};

} // namespace GAS::Modifiers
