#pragma once

#include "gas/runtime/fwd.h"

namespace GAS::Runtime {

/// Counts down the periods of one lasting effect spec, of which it is a part, and lets the spec expire.
class GameplayEffectPeriodTicker {
public:
    explicit GameplayEffectPeriodTicker(GameplayEffectSpec& spec) : _spec(spec) {}

    float Period() const { return _period; }

    void Wake(float period) { _period = _periodRemaining = period; }
    void ResetPeriod() { _periodRemaining = _period; }
    void Tick();

private:
    void UpdatePeriod();
    void Expire();

    GameplayEffectSpec& _spec;
    float _period = 0;
    float _periodRemaining = 0;
};

} // namespace GAS::Runtime
