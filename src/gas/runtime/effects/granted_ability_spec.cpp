/*
 * Gives an ability to the owner on behalf of an effect and takes it away again by name. Wake
 * grants it, sets its level, may activate it and then ties its removal to the ability's end or
 * cancel. Wake needs a live owner, while AbilitySpec and RemoveSelf accept a null one.
 */
#include "gas/runtime/effects/granted_ability_spec.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "gas/runtime/abilities/ability_container.h"
#include "gas/runtime/ability_system_component.h"

namespace GAS::Runtime {

const std::string& GrantedAbilitySpecFromEffect::AbilityName() const
{
    return GrantedAbility.Ability->Name;
}

std::shared_ptr<AbilitySpec> GrantedAbilitySpecFromEffect::AbilitySpec() const
{
    return Owner ? Owner->AbilityContainer().AbilitySpecs().GetOr(AbilityName()) : nullptr;
}

void GrantedAbilitySpecFromEffect::Wake(EffectSpecRef sourceEffectSpec) const
{
    // This only logs; the grant and the new level still go ahead.
    if (Owner->AbilityContainer().HasAbility(AbilityName()))
        Log::Info("GrantedAbilitySpecFromEffect: {} already has ability {}", Owner->Node().Name, AbilityName());

    const auto ability = Owner->GrantAbility(GrantedAbility.Ability);
    ability->SetLevel(GrantedAbility.AbilityLevel);
    if (GrantedAbility.ActivationPolicy == GrantedAbilityActivationPolicy::WhenAdded)
        Owner->AbilityContainer().TryActivateAbility(AbilityName(), {}, sourceEffectSpec);

    using enum GrantedAbilityRemovePolicy;
    const GrantedAbilityRemovePolicy policy = GrantedAbility.RemovePolicy;
    // Captures the grant by value, because ForEachGrant passes a temporary that is gone long
    // before the ability ends.
    const auto removeSelf = [grant = *this] { grant.RemoveSelf(); };
    if (policy == WhenEnd || policy == WhenCancelOrEnd)
        ability->RegisterEndAbility(removeSelf);
    if (policy == WhenCancel || policy == WhenCancelOrEnd)
        ability->RegisterCancelAbility(removeSelf);
}

void GrantedAbilitySpecFromEffect::RemoveSelf() const
{
    if (Owner)
        Owner->RemoveAbility(AbilityName());
}

} // namespace GAS::Runtime
