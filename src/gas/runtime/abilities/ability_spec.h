#pragma once

#include "engine/core/delegate.h"
#include "engine/core/slot_map.h"
#include "gas/runtime/abilities/abstract_ability.h"
#include "gas/runtime/cooldown_timer.h"

#include <any>

namespace GAS::Runtime {

enum class AbilityActivateResult {
    Success,
    FailHasActivated,
    FailTagRequirement,
    FailCost,
    FailCooldown,
    FailOtherReason
};

/// One ability as one entity holds it: whether it may be activated, whether it runs, and its cooldown. Activation pays
/// no cost and starts no cooldown; `DoCost` does, at the frame that the ability's author chose.
class AbilitySpec : public Engine::Object, public std::enable_shared_from_this<AbilitySpec> {
public:
    using ResultListener = Delegate<void(AbilityActivateResult)>;

    /// The own timer, used by abilities without a cooldown effect. Its remaining time ends a little below 0.
    CooldownTimer Cooldown;
    const std::shared_ptr<const AbstractAbility> Ability;
    Handle<AbilitySystemComponent> Owner;
    /// The argument and the cause of the latest attempt to activate.
    std::any AbilityArgument;
    EffectSpecRef GameplayEffectSpec;
    SlotMap<std::string, std::any> UserData;

    AbilitySpec(std::shared_ptr<const AbstractAbility> ability, AbilitySystemComponent& owner);

    int Level() const { return _level; }
    virtual void SetLevel(int level) { _level = level; }
    bool IsActive() const { return _isActive; }
    /// The number of successful activations so far.
    int ActiveCount() const { return _activeCount; }

    virtual AbilityActivateResult CanActivate() const;
    bool CheckGameplayTagsValidTpActivate() const;
    virtual bool CheckCost() const;
    virtual CooldownTimer CheckCooldown() const;

    virtual bool TryActivateAbility(std::any arg = {}, EffectSpecRef gameplayEffectSpec = {});
    virtual void TryEndAbility();
    virtual void TryCancelAbility();
    /// Applies the cost effect and starts the cooldown.
    void DoCost();
    void Tick();

    float GetCooldownRemaining() const { return Cooldown.TimeRemaining; }
    float GetCooldownDuration() const { return Cooldown.Duration; }
    /// Shortens a running cooldown by seconds, or by a fraction of the ability's cooldown time.
    void SetCdCut(float cut);
    void SetCdCutPct(float cut) { SetCdCut(cut * Ability->CooldownTime); }

    void RegisterActivateResult(const ResultListener& listener) { _onActivateResult.Add(listener); }
    void UnregisterActivateResult(const ResultListener& listener) { _onActivateResult.Remove(listener); }
    void RegisterEndAbility(const Engine::Action& listener) { _onEndAbility.Add(listener); }
    void UnregisterEndAbility(const Engine::Action& listener) { _onEndAbility.Remove(listener); }
    void RegisterCancelAbility(const Engine::Action& listener) { _onCancelAbility.Add(listener); }
    void UnregisterCancelAbility(const Engine::Action& listener) { _onCancelAbility.Remove(listener); }
    /// Drops all listeners.
    virtual void Dispose();

protected:
    virtual void AbilityTick() {}
    virtual void ActivateAbility() = 0;
    virtual void CancelAbility() = 0;
    virtual void EndAbility() = 0;

private:
    void Stop(void (AbilitySpec::*hook)(), const Multicast<>& listeners);

    int _level = 0;
    bool _isActive = false;
    int _activeCount = 0;
    Multicast<AbilityActivateResult> _onActivateResult;
    Multicast<> _onEndAbility;
    Multicast<> _onCancelAbility;
};

} // namespace GAS::Runtime
