#pragma once

#include "gas/runtime/attributes/attribute_key.h"
#include "gas/runtime/fwd.h"
#include "gas/runtime/gas_asset.h"
#include "gas/runtime/tags/gameplay_tag.h"

namespace GAS::Runtime {

/// Turns a modifier's authored magnitude into the value that is applied.
class ModifierMagnitudeCalculation : public GasAsset {
public:
    virtual float CalculateMagnitude(const GameplayEffectSpec& spec, float modifierMagnitude) const = 0;
};

/// k × magnitude + b.
class ScalableFloatModCalculation final : public ModifierMagnitudeCalculation {
public:
    float k = 1;
    float b = 0;
    DESCRIBE_DERIVED(GasAsset, k, b)

    float CalculateMagnitude(const GameplayEffectSpec& spec, float modifierMagnitude) const override;
};

/// k × stack count + b, or 0 on an effect that does not stack.
class StackModCalculation final : public ModifierMagnitudeCalculation {
public:
    float k = 1;
    float b = 0;
    DESCRIBE_DERIVED(GasAsset, k, b)

    float CalculateMagnitude(const GameplayEffectSpec& spec, float modifierMagnitude) const override;
};

enum class GEAttributeCaptureType { SnapShot, Track };
DESCRIBE_ENUM(GEAttributeCaptureType, SnapShot, Track)

enum class AttributeFrom { Source, Target };
DESCRIBE_ENUM(AttributeFrom, Source, Target)

/// An attribute of the source or the target × k + b, as it was when the effect was applied or as it is now.
class AttributeBasedModCalculation : public ModifierMagnitudeCalculation {
public:
    GEAttributeCaptureType captureType = GEAttributeCaptureType::SnapShot;
    AttributeFrom attributeFromType = AttributeFrom::Source;
    AttributeKey attributeName;
    float k = 1;
    float b = 0;
    DESCRIBE_DERIVED(GasAsset, captureType, attributeFromType, attributeName, k, b)

    float CalculateMagnitude(const GameplayEffectSpec& spec, float modifierMagnitude) const override;
    /// The component whose attribute is read.
    Handle<AbilitySystemComponent> CapturedComponent(const GameplayEffectSpec& spec) const;

private:
    float CaptureValue(const GameplayEffectSpec& spec) const;
};

enum class StackMagnitudeOperation { Add, Multiply };
DESCRIBE_ENUM(StackMagnitudeOperation, Add, Multiply)

/// The attribute-based value combined with sK × stack count + sB.
class AttrBasedWithStackModCalculation final : public AttributeBasedModCalculation {
public:
    float sK = 1;
    float sB = 0;
    StackMagnitudeOperation stackMagnitudeOperation = StackMagnitudeOperation::Add;
    DESCRIBE_DERIVED(AttributeBasedModCalculation, sK, sB, stackMagnitudeOperation)

    float CalculateMagnitude(const GameplayEffectSpec& spec, float modifierMagnitude) const override;
};

/// The value that the caller registered on the spec under a name, or 0.
class SetByCallerFromNameModCalculation final : public ModifierMagnitudeCalculation {
public:
    std::string valueName;
    DESCRIBE_DERIVED(GasAsset, valueName)

    float CalculateMagnitude(const GameplayEffectSpec& spec, float modifierMagnitude) const override;
};

/// The value that the caller registered on the spec under a tag, or 0.
class SetByCallerFromTagModCalculation final : public ModifierMagnitudeCalculation {
public:
    GameplayTag tag;
    DESCRIBE_DERIVED(GasAsset, tag)

    float CalculateMagnitude(const GameplayEffectSpec& spec, float modifierMagnitude) const override;
};

} // namespace GAS::Runtime
