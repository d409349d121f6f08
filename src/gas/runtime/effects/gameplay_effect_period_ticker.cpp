/*
 * Takes one lasting spec through a frame: tick cues first, then periodic executions, then expiry.
 * The ticker is a member of the spec it refers to, and a call out may recycle that spec, so a
 * local reference is tested between the steps. The spec adds the frame's time to ElapsedTime only
 * after this tick, so expiry is judged on the time before this frame.
 */
#include "gas/runtime/effects/gameplay_effect_period_ticker.h"

#include "gas/general/gas_timer.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect_container.h"

namespace GAS::Runtime {

using General::GASTimer;

void GameplayEffectPeriodTicker::Tick()
{
    const EffectSpecRef spec(&_spec);
    _spec.TriggerOnTick();
    if (spec && _period > 0)
        UpdatePeriod();
    if (spec && _spec.DurationPolicy == EffectsDurationPolicy::Duration && _spec.Duration - _spec.ElapsedTime <= 0)
        Expire();
}

void GameplayEffectPeriodTicker::UpdatePeriod()
{
    // The frame of the activation does not count.
    const auto activeTime = static_cast<float>(GASTimer::CurrentTimeSeconds() - _spec.ActivationTime);
    if (activeTime <= 0)
        return;

    float delta = GASTimer::TimeDelta();
    const float overrun = activeTime - _spec.Duration;
    // With duration 3, a frame of 0.05 and 3.02 seconds active, the overrun is 0.02 and only
    // 0.0301 is counted.
    if (_spec.DurationPolicy == EffectsDurationPolicy::Duration && overrun >= 0) {
        // The allowance lets a period that ends exactly with the duration still fire.
        delta = delta - overrun + 0.0001f;
    }

    const EffectSpecRef spec(&_spec);
    _periodRemaining -= delta;
    // A long frame fires several times: with period 0.5 and -0.7 remaining it executes twice and
    // leaves 0.3.
    while (spec && _spec.IsActive && _periodRemaining < 0) {
        _periodRemaining += _period;
        if (_spec.PeriodExecution)
            _spec.PeriodExecution->TriggerOnExecute();
    }
}

void GameplayEffectPeriodTicker::Expire()
{
    const GameplayEffectStacking& stacking = _spec.GameplayEffect->Stacking;
    const bool stacks = stacking.stackingType != StackingType::None;
    // An effect that does not stack ignores its expiration policy and is removed.
    switch (stacks ? stacking.expirationPolicy : ExpirationPolicy::ClearEntireStack) {
    case ExpirationPolicy::RefreshDuration:
        _spec.RefreshDuration();
        break;
    case ExpirationPolicy::RemoveSingleStackAndRefreshDuration:
        if (_spec.StackCount > 1) {
            _spec.RefreshStack(_spec.StackCount - 1);
            _spec.RefreshDuration();
            _spec.Owner->GameplayEffectContainer().NotifyChanged();
            break;
        }
        [[fallthrough]];
    case ExpirationPolicy::ClearEntireStack:
        _spec.RemoveSelf();
        break;
    }
}

} // namespace GAS::Runtime
