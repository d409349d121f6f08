#pragma once

#include "gas/runtime/effects/gameplay_effect.h"

namespace GAS::Runtime {

/// An ability that one effect spec has granted. It is a plain value that knows only the owner and the grant, so a copy
/// can outlive the effect and still remove the ability when that ends.
class GrantedAbilitySpecFromEffect {
public:
    GrantedAbilityFromEffect GrantedAbility;
    Handle<AbilitySystemComponent> Owner;

    const std::string& AbilityName() const;
    /// The owner's spec of that ability, or null.
    std::shared_ptr<Runtime::AbilitySpec> AbilitySpec() const;

    /// Grants the ability and puts the grant's policies into force.
    void Wake(EffectSpecRef sourceEffectSpec) const;
    void RemoveSelf() const;
};

} // namespace GAS::Runtime
