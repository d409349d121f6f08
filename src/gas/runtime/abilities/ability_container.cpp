/*
 * Holds one spec per ability name and passes requests by name on to that spec. Activation by name
 * goes through the spec's own checks and then cancels abilities by tag; ending and cancelling go
 * straight to the spec. Work on all abilities walks a snapshot of the map, since hooks and
 * listeners may grant or remove abilities meanwhile.
 */
#include "gas/runtime/abilities/ability_container.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "gas/general/object_pool.h"
#include "gas/runtime/ability_system_component.h"

namespace GAS::Runtime {

/// The copy owns its specs: a running ability may remove itself or another.
template <class Action>
void AbilityContainer::ForEachSpec(Action action)
{
    if (_abilities.empty())
        return;
    General::ScratchList<std::shared_ptr<AbilitySpec>> specs;
    for (const auto& [name, spec] : _abilities)
        specs.Add(spec);
    // A spec removed earlier in the walk is still visited; cancelling it then does nothing if it
    // has already stopped.
    for (const auto& spec : specs)
        action(*spec);
}

std::shared_ptr<AbilitySpec> AbilityContainer::GrantAbility(const std::shared_ptr<const AbstractAbility>& ability)
{
    // A second grant of a name leaves the first spec, its cooldown and its listeners untouched.
    if (HasAbility(*ability))
        return nullptr;
    auto spec = _abilities.Add(ability->Name, ability->CreateSpec(_owner));
    Log::Info("[AbilityContainer][GrantAbility] 添加了能力 {}{}", _owner.Node().Name, ability->Name);
    return spec;
}

void AbilityContainer::RemoveAbility(std::string_view abilityName)
{
    const auto spec = _abilities.GetOr(abilityName);
    if (!spec)
        return;
    // Ending comes before Dispose, or the end listeners would be dropped unheard. An inactive
    // ability passes through without any notice.
    spec->TryEndAbility();
    spec->Dispose();
    // An end listener may have removed it and granted the name anew.
    if (_abilities.GetOr(spec->Ability->Name) == spec)
        _abilities.Remove(spec->Ability->Name);
}

bool AbilityContainer::TryActivateAbility(std::string_view abilityName, std::any arg, EffectSpecRef gameplayEffectSpec)
{
    const auto spec = _abilities.GetOr(abilityName);
    // A refused activation returns here, so it cancels no other ability.
    if (!spec || !spec->TryActivateAbility(std::move(arg), gameplayEffectSpec))
        return false;
    // The walk includes the ability just activated, so its own asset tags are compared too.
    CancelAbilitiesByTag(spec->Ability->Tag.CancelAbilitiesWithTags);
    return true;
}

void AbilityContainer::EndAbility(std::string_view abilityName)
{
    if (const auto spec = _abilities.GetOr(abilityName))
        spec->TryEndAbility();
}

void AbilityContainer::CancelAbility(std::string_view abilityName)
{
    if (const auto spec = _abilities.GetOr(abilityName))
        spec->TryCancelAbility();
}

void AbilityContainer::CancelAbilitiesByTag(TagSpan tags)
{
    ForEachSpec([&](AbilitySpec& spec) {
        if (spec.Ability->Tag.AssetTag.HasAnyTags(tags))
            spec.TryCancelAbility();
    });
}

void AbilityContainer::CancelAllAbilities()
{
    ForEachSpec([](AbilitySpec& spec) { spec.TryCancelAbility(); });
}

void AbilityContainer::Tick()
{
    ForEachSpec([](AbilitySpec& spec) { spec.Tick(); });
}

} // namespace GAS::Runtime
