#pragma once

#include "gas/runtime/effects/gameplay_effect_spec.h"

namespace GAS::Runtime {

/// Recycles a spec that no container has taken by the end of the scope, also when an error ends the scope.
class ScopedSpec {
public:
    explicit ScopedSpec(EffectSpecRef spec) : _spec(spec) {}
    ScopedSpec(const ScopedSpec&) = delete;
    ScopedSpec& operator=(const ScopedSpec&) = delete;
    ~ScopedSpec()
    {
        if (GameplayEffectSpec* spec = _spec.Value(); spec && !spec->IsHeld())
            spec->Recycle();
    }

    GameplayEffectSpec& operator*() const { return *_spec; }
    GameplayEffectSpec* operator->() const { return &*_spec; }

private:
    EffectSpecRef _spec;
};

} // namespace GAS::Runtime
