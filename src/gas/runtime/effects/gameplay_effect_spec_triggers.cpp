/*
 * Carries out what a spec does to its surroundings when it is added, activated, executed, ticked,
 * deactivated or removed: tags, other effects, granted abilities and cues, in a fixed order. The
 * stages test the spec's reference in between, so one that removes the spec ends the sequence.
 * Durational cue specs are created on add, told of each later event and dropped on removal. The
 * cue loops run under Engine::Guard; the tag and ability calls do not.
 */
#include "gas/runtime/effects/gameplay_effect_spec.h"

#include "engine/core/log.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/cues/gameplay_cue.h"
#include "gas/runtime/tags/gameplay_tag_aggregator.h"

// The steps that call out of the spec. Each pins the definition: the spec may be recycled underneath it, and with it
// the last hold on the tags and cues being walked.

namespace GAS::Runtime {
namespace {

constexpr std::string_view CueFailure = "[QX] GameplayCue";

} // namespace

template <class Action>
void GameplayEffectSpec::ForEachGrant(Action action)
{
    const EffectSpecRef self(this);
    // Walks by index, reads the size anew each round and passes a copy, because the action may
    // change the list or recycle the spec, which clears it. An iterator or a reference to an
    // element could then dangle.
    for (std::size_t i = 0; self && i < GrantedAbilitiesSpecFromEffect.size(); ++i)
        action(GrantedAbilitySpecFromEffect(GrantedAbilitiesSpecFromEffect[i]));
}

void GameplayEffectSpec::GrantAbilities()
{
    GrantedAbilitiesSpecFromEffect.clear();
    // The list is complete before the first grant wakes, since waking may activate an ability that
    // removes this effect, and the removal walks the same list.
    for (const GrantedAbilityFromEffect& grant : GameplayEffect->GrantedAbilities)
        GrantedAbilitiesSpecFromEffect.push_back({grant, Owner});
    ForEachGrant([&](const GrantedAbilitySpecFromEffect& grant) { grant.Wake(this); });
}

void GameplayEffectSpec::TriggerOnActivation()
{
    const EffectSpecRef self(this);
    const GameplayEffectPtr effect = GameplayEffect;
    AbilitySystemComponent& owner = *Owner;

    // The tags are applied before any granted ability is tried, so the attempts below already run
    // with them in place.
    owner.GameplayTagAggregator().ApplyGameplayEffectDynamicTag(*this);
    if (self)
        owner.RemoveGameplayEffectWithAnyTags(effect->TagContainer.RemoveGameplayEffectsWithTags);
    if (self) {
        ForEachGrant([&](const GrantedAbilitySpecFromEffect& grant) {
            // This policy tries the ability at every activation of the effect; WhenAdded is
            // handled once, when the grant wakes.
            if (grant.GrantedAbility.ActivationPolicy == GrantedAbilityActivationPolicy::SyncWithEffect)
                owner.TryActivateAbility(grant.AbilityName());
        });
    }
    if (self)
        PlayInstantCues(&GameplayEffectSettings::CueOnActivate);
    if (self)
        TellDurationalCues(&GameplayCueDurationalSpec::OnGameplayEffectActivate);
}

void GameplayEffectSpec::TriggerOnDeactivation()
{
    const EffectSpecRef self(this);
    const GameplayEffectPtr effect = GameplayEffect;
    AbilitySystemComponent& owner = *Owner;

    owner.GameplayTagAggregator().RestoreGameplayEffectDynamicTags(*this);
    if (self) {
        ForEachGrant([&](const GrantedAbilitySpecFromEffect& grant) {
            // The ability is only ended here and stays granted, so a later activation can start it
            // again.
            if (grant.GrantedAbility.DeactivationPolicy == GrantedAbilityDeactivationPolicy::SyncWithEffect)
                owner.TryEndAbility(grant.AbilityName());
        });
    }
    if (self)
        PlayInstantCues(&GameplayEffectSettings::CueOnDeactivate);
    if (self)
        TellDurationalCues(&GameplayCueDurationalSpec::OnGameplayEffectDeactivate);
}

void GameplayEffectSpec::TriggerOnExecute()
{
    const EffectSpecRef self(this);
    const GameplayEffectPtr effect = GameplayEffect;
    AbilitySystemComponent& owner = *Owner;

    // The cues play before the modifiers are applied, so an attribute they read does not yet
    // include this execution.
    PlayInstantCues(&GameplayEffectSettings::CueOnExecute);
    if (self)
        owner.ApplyModFromInstantGameplayEffect(*this);
    if (self)
        owner.RemoveGameplayEffectWithAnyTags(effect->TagContainer.RemoveGameplayEffectsWithTags);
}

void GameplayEffectSpec::TriggerOnImmunity()
{
    // Taking the list out first means that a listener is told once per registration, and that
    // recycling the spec during the calls does not clear the list being walked.
    const auto listeners = std::exchange(_onImmunityBlock, {});
    listeners(*Owner, *this);
}

void GameplayEffectSpec::TriggerOnTick()
{
    TellDurationalCues(&GameplayCueDurationalSpec::OnTick);
}

void GameplayEffectSpec::TriggerOnRemove()
{
    const EffectSpecRef self(this);
    TriggerCueOnRemove();
    if (self)
        TryRemoveGrantedAbilities();
}

void GameplayEffectSpec::TryRemoveGrantedAbilities()
{
    ForEachGrant([](const GrantedAbilitySpecFromEffect& grant) {
        // Under the other policies the ability outlives the effect; where one asks for removal on
        // end or cancel, the callbacks registered in the grant's Wake see to it.
        if (grant.GrantedAbility.RemovePolicy != GrantedAbilityRemovePolicy::SyncWithEffect)
            return;
        // Cancelled before removal, while the owner can still look it up by name.
        grant.Owner->TryCancelAbility(grant.AbilityName());
        grant.RemoveSelf();
    });
}

void GameplayEffectSpec::TriggerCueOnAdd()
{
    const EffectSpecRef self(this);
    PlayInstantCues(&GameplayEffectSettings::CueOnAdd);
    if (!self)
        return;

    _cueDurationalSpecs.clear();
    const bool created = Engine::Guard(CueFailure, [&] {
        for (const auto& cue : GameplayEffect->CueDurational) {
            // Null cues and null results are left out, which TellDurationalCues relies on when it
            // dereferences the entries untested.
            if (auto cueSpec = cue ? cue->ApplyFrom(*this) : nullptr)
                _cueDurationalSpecs.push_back(std::move(cueSpec));
        }
    });
    // If the guard answers false, OnAdd is skipped for all, yet the specs already made stay listed
    // and get the later calls.
    if (created)
        TellDurationalCues(&GameplayCueDurationalSpec::OnAdd);
}

void GameplayEffectSpec::TriggerCueOnRemove()
{
    const EffectSpecRef self(this);
    PlayInstantCues(&GameplayEffectSettings::CueOnRemove);
    if (self)
        TellDurationalCues(&GameplayCueDurationalSpec::OnRemove);
    if (self)
        _cueDurationalSpecs.clear();
}

void GameplayEffectSpec::PlayInstantCues(InstantCueList GameplayEffectSettings::*cues)
{
    const EffectSpecRef self(this);
    const GameplayEffectPtr effect = GameplayEffect;
    Engine::Guard(CueFailure, [&] {
        for (const auto& cue : (*effect).*cues) {
            if (self && cue)
                cue->ApplyFrom(*this);
        }
    });
}

void GameplayEffectSpec::TellDurationalCues(void (GameplayCueDurationalSpec::*call)())
{
    if (_cueDurationalSpecs.empty())
        return;
    const EffectSpecRef self(this);
    const GameplayEffectPtr effect = GameplayEffect;
    Engine::Guard(CueFailure, [&] {
        for (std::size_t i = 0; self && i < _cueDurationalSpecs.size(); ++i) {
            // The copy keeps the cue spec alive through its own call, even if that call empties
            // the list.
            const auto cueSpec = _cueDurationalSpecs[i];
            ((*cueSpec).*call)();
        }
    });
}

} // namespace GAS::Runtime
