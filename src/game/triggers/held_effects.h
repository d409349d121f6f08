#pragma once

#include "gas/runtime/fwd.h"

#include <vector>

/// The effects that a trigger has applied, kept so that it can take back exactly those.
class HeldEffects {
public:
    /// An empty reference is fine: an application may come to nothing.
    void Hold(GAS::Runtime::EffectSpecRef spec) { _specs.push_back(spec); }
    void Apply(GAS::Runtime::AbilitySystemComponent& target, const GAS::Runtime::GameplayEffectPtr& effect);
    /// Passes over those that have ended with their component.
    void TakeBack();

private:
    std::vector<GAS::Runtime::EffectSpecRef> _specs;
};
