#pragma once

#include "gas/runtime/attributes/attribute_key.h"
#include "gas/runtime/attributes/attribute_value.h"
#include "gas/runtime/fwd.h"

namespace GAS::Runtime {

class ModifierMagnitudeCalculation;

/// One change that an effect makes to one attribute.
struct GameplayEffectModifier {
    AttributeKey AttributeName;
    float ModiferMagnitude = 0;
    GEOperation Operation = GEOperation::Add;
    std::shared_ptr<const ModifierMagnitudeCalculation> MMC = nullptr;
    DESCRIBE_FIELDS(AttributeName, ModiferMagnitude, Operation, MMC)

    const std::string& AttributeSetName() const { return AttributeName.SetName(); }
    const std::string& AttributeShortName() const { return AttributeName.ShortName(); }

    /// The calculation's result; without a calculation the stored magnitude, whatever the argument.
    float CalculateMagnitude(const GameplayEffectSpec& spec, float modifierMagnitude) const;
};

} // namespace GAS::Runtime
