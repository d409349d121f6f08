#pragma once

namespace GAS::Runtime {

/// The state of a cooldown, in seconds.
struct CooldownTimer {
    float TimeRemaining = 0;
    float Duration = 0;

    bool IsCooling() const { return Duration > 0 && TimeRemaining > 0; }
};

} // namespace GAS::Runtime
