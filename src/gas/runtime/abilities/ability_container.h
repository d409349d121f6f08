#pragma once

#include "gas/runtime/abilities/ability_spec.h"

namespace GAS::Runtime {

/// The abilities granted to one component, by name. A name that is not granted is passed over by every operation.
class AbilityContainer {
public:
    explicit AbilityContainer(AbilitySystemComponent& owner) : _owner(owner) {}

    const SlotMap<std::string, std::shared_ptr<AbilitySpec>>& AbilitySpecs() const { return _abilities; }
    bool HasAbility(std::string_view abilityName) const { return _abilities.Contains(abilityName); }
    bool HasAbility(const AbstractAbility& ability) const { return HasAbility(ability.Name); }

    /// The new spec, or null when that name is granted already.
    std::shared_ptr<AbilitySpec> GrantAbility(const std::shared_ptr<const AbstractAbility>& ability);
    /// Ends the ability first.
    void RemoveAbility(std::string_view abilityName);
    void RemoveAbility(const AbstractAbility& ability) { RemoveAbility(ability.Name); }

    /// Unlike activation on the spec itself, this also cancels the abilities that the activated one names by tag.
    bool TryActivateAbility(std::string_view abilityName, std::any arg = {}, EffectSpecRef gameplayEffectSpec = {});
    void EndAbility(std::string_view abilityName);
    void CancelAbility(std::string_view abilityName);
    void CancelAbilitiesByTag(TagSpan tags);
    void CancelAllAbilities();

    void Tick();

private:
    template <class Action>
    void ForEachSpec(Action action);

    AbilitySystemComponent& _owner;
    SlotMap<std::string, std::shared_ptr<AbilitySpec>> _abilities;
};

} // namespace GAS::Runtime
