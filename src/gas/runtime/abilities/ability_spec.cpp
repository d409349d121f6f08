/*
 * Runs the life of one granted ability: check, activate, tick, then end or cancel.
 * TryActivateAbility asks CanActivate, raises the active flag, lends the tags and calls the
 * subclass hook; both ways of stopping share Stop, which undoes this in a fixed order. Cost and
 * cooldown stay apart in DoCost, which a running ability calls when it chooses. Hooks, effects and
 * listeners may call back into the spec, so state is changed before they run.
 */
#include "gas/runtime/abilities/ability_spec.h"

#include "gas/general/gas_timer.h"
#include "gas/runtime/abilities/ability_container.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/attributes/attribute_set_container.h"
#include "gas/runtime/effects/scoped_spec.h"
#include "gas/runtime/tags/gameplay_tag_aggregator.h"

namespace GAS::Runtime {

// Cooldown is declared before Ability, so it reads the parameter before the move empties it.
// Swapping the two declarations would make it read through a null pointer.
AbilitySpec::AbilitySpec(std::shared_ptr<const AbstractAbility> ability, AbilitySystemComponent& owner)
    : Cooldown{0, ability->CooldownTime}, Ability(std::move(ability)), Owner(owner)
{
}

// The first failing check decides the reported reason: an ability that is both too costly and
// cooling down reports FailCost.
AbilityActivateResult AbilitySpec::CanActivate() const
{
    using enum AbilityActivateResult;
    if (!Owner)
        return FailOtherReason;
    if (_isActive)
        return FailHasActivated;
    if (!CheckGameplayTagsValidTpActivate())
        return FailTagRequirement;
    if (!CheckCost())
        return FailCost;
    // Both timers must have run out: the one CheckCooldown picks, which may come from the cooldown
    // effect's tags, and the spec's own.
    if (CheckCooldown().TimeRemaining > 0 || Cooldown.IsCooling())
        return FailCooldown;
    return Success;
}

bool AbilitySpec::CheckGameplayTagsValidTpActivate() const
{
    const AbilityTagContainer& tags = Ability->Tag;
    if (!Owner->HasAllTags(tags.ActivationRequiredTags) || Owner->HasAnyTags(tags.ActivationBlockedTags))
        return false;
    // Blocking is looked up from the other side: a running ability names the asset tags that it
    // keeps from starting.
    for (const auto& [name, other] : Owner->AbilityContainer().AbilitySpecs()) {
        if (other->IsActive() && tags.AssetTag.HasAnyTags(other->Ability->Tag.BlockAbilitiesWithTags))
            return false;
    }
    return true;
}

// A missing or non-instant cost counts as affordable. Each Add or Minus modifier is tried alone on
// the current value: with 30 left, Minus 30 gives 0 and passes, Minus 40 gives -10 and fails.
// Other operations and attributes the owner lacks never fail the check.
bool AbilitySpec::CheckCost() const
{
    const GameplayEffectPtr& cost = Ability->Cost;
    if (!cost || !cost->IsInstantPolicy())
        return true;

    const ScopedSpec trial(cost->CreateSpec(Owner, Owner, static_cast<float>(_level)));
    return std::ranges::none_of(cost->Modifiers, [&](const GameplayEffectModifier& modifier) {
        if (modifier.Operation != GEOperation::Add && modifier.Operation != GEOperation::Minus)
            return false;
        const float magnitude = modifier.CalculateMagnitude(*trial, modifier.ModiferMagnitude);
        const AttributeBase* attribute = Owner->AttributeSetContainer().FindAttribute(modifier.AttributeName);
        return attribute && ApplyOperation(attribute->CurrentValue(), modifier.Operation, magnitude) < 0;
    });
}

CooldownTimer AbilitySpec::CheckCooldown() const
{
    return Ability->Cooldown ? Owner->CheckCooldownFromTags(Ability->Cooldown->TagContainer.GrantedTags) : Cooldown;
}

bool AbilitySpec::TryActivateAbility(std::any arg, EffectSpecRef gameplayEffectSpec)
{
    // Whatever this sets off may remove the ability from its owner.
    const auto pin = shared_from_this();
    // Stored before the check, so an override of CanActivate can read them; a refused attempt
    // overwrites them too.
    AbilityArgument = std::move(arg);
    GameplayEffectSpec = gameplayEffectSpec;

    const AbilityActivateResult result = CanActivate();
    if (result == AbilityActivateResult::Success) {
        // The flag and the tags are set before the hook, so an ability that ends itself inside
        // ActivateAbility is stopped properly.
        _isActive = true;
        ++_activeCount;
        Owner->GameplayTagAggregator().ApplyGameplayAbilityDynamicTag(*this);
        ActivateAbility();
    }
    // Listeners hear refusals as well. On success the ability may already have ended by now, yet
    // the result stays Success.
    _onActivateResult(result);
    return result == AbilityActivateResult::Success;
}

void AbilitySpec::TryEndAbility()
{
    Stop(&AbilitySpec::EndAbility, _onEndAbility);
}

void AbilitySpec::TryCancelAbility()
{
    Stop(&AbilitySpec::CancelAbility, _onCancelAbility);
}

void AbilitySpec::Stop(void (AbilitySpec::*hook)(), const Multicast<>& listeners)
{
    // Lowering the flag first makes a second stop, called from the hook or a listener, return at
    // once. If the owner is gone, the flag still falls but the hook and listeners are skipped.
    if (!std::exchange(_isActive, false) || !Owner)
        return;
    const auto pin = shared_from_this();
    Owner->GameplayTagAggregator().RestoreGameplayAbilityDynamicTags(*this);
    (this->*hook)();
    listeners();
}

void AbilitySpec::DoCost()
{
    const auto pin = shared_from_this();
    Owner->ApplyGameplayEffectToSelf(Ability->Cost);
    if (Ability->Cooldown) {
        // The ability's own CooldownTime replaces the duration that the effect brought along.
        if (const EffectSpecRef cooling = Owner->ApplyGameplayEffectToSelf(Ability->Cooldown))
            cooling->Duration = Ability->CooldownTime;
    } else if (Cooldown.Duration > 0) {
        Cooldown.TimeRemaining = Cooldown.Duration;
    }
}

void AbilitySpec::Tick()
{
    // The ability runs before its timer: a 5 s cooldown started inside AbilityTick stands at 4.9
    // after the same tick if the delta is 0.1.
    if (_isActive)
        AbilityTick();
    if (Cooldown.IsCooling())
        Cooldown.TimeRemaining -= General::GASTimer::TimeDelta();
}

// Works on the spec's own timer; a cooldown held by an effect is not shortened. SetCdCutPct(0.25)
// with a cooldown time of 8 arrives here as 2 seconds.
void AbilitySpec::SetCdCut(float cut)
{
    if (Cooldown.IsCooling())
        Cooldown.TimeRemaining -= cut;
}

void AbilitySpec::Dispose()
{
    _onActivateResult.Clear();
    _onEndAbility.Clear();
    _onCancelAbility.Clear();
}

} // namespace GAS::Runtime
