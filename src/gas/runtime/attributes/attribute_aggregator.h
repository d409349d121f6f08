#pragma once

#include "gas/runtime/attributes/attribute_base.h"
#include "gas/runtime/effects/gameplay_effect_modifier.h"

namespace GAS::Runtime {

/// Keeps one attribute's current value in step with its base value, with the modifiers of the owner's active effects,
/// and with the attributes that those modifiers track.
class AttributeAggregator final : public Engine::Object {
public:
    AttributeAggregator(AttributeBase& attribute, AbilitySystemComponent& owner);

    /// Enabling counts: each call subscribes once more, and each `Disable` takes one subscription away.
    void Enable();
    void Disable();

    void RefreshModifierCache();
    void ReleaseModifiersCache();
    float CalculateNewValue() const;
    void UpdateCurrentValueWhenModifierIsDirty();
    void UpdateCurrentValueWhenBaseValueIsDirty(AttributeBase& attribute, float oldBaseValue, float newBaseValue);
    void OnAttributeChanged(AttributeBase& attribute, float oldValue, float newValue);
    bool IsTrackingAttribute(const AttributeBase& attribute) const;

private:
    struct ModifierSpec {
        EffectSpecRef SpecRef;
        GameplayEffectModifier Modifier;
        /// The attribute that the modifier tracks, which may belong to another entity and die with it.
        std::weak_ptr<AttributeBase> Watched;
    };

    void Watch(ModifierSpec& entry);
    float StackModifiers() const;
    float PickOverride(CalculateMode mode) const;

    AttributeBase& _attribute;
    AbilitySystemComponent& _owner;
    std::vector<ModifierSpec> _modifierCache;
};

} // namespace GAS::Runtime
