/*
 * Admits, merges, ticks and withdraws the effect specs of one component. An application passes the
 * tag checks, then executes at once, joins a stack or becomes a new entry in `_specs`. Each listed
 * spec is also entered in a group for every attribute it modifies, and both records must change
 * together. Cues, ticks and activation can call back into the container, so the walks that trigger
 * them use copies, and references are tested again after such steps.
 */
#include "gas/runtime/effects/gameplay_effect_container.h"

#include "engine/core/log.h"
#include "gas/general/object_pool.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/scoped_spec.h"

namespace GAS::Runtime {

using General::ScratchList;

GameplayEffectContainer::~GameplayEffectContainer()
{
    for (const EffectSpecRef& spec : _specs) {
        if (spec)
            spec->Recycle();
    }
}

std::span<const EffectSpecRef> GameplayEffectContainer::AttributeGroup(AttributeKey attribute) const
{
    // An attribute beyond the table has had no modifier registered, so the answer is empty.
    // Otherwise the span looks straight into the group's vector, which a later addition can
    // reallocate, so fetch it anew after any change.
    if (attribute.Id() >= _groupsByAttributeId.size())
        return {};
    return _groupsByAttributeId[attribute.Id()].Places;
}

EffectSpecRef GameplayEffectContainer::AddGameplayEffectSpec(Handle<AbilitySystemComponent> source,
                                                             EffectSpecRef effectSpecRef, bool overwriteEffectLevel,
                                                             int effectLevel)
{
    if (!effectSpecRef)
        return {};
    if (effectSpecRef->IsHeld())
        throw Engine::InvalidOperationError("The effect spec has been applied already.");

    const ScopedSpec spec(effectSpecRef);
    const GameplayEffect& effect = *spec->GameplayEffect;
    // `effectLevel` counts only with the overwrite flag: passing true and 3 gives 3.0, while false
    // and 3 gives the source's level.
    const auto level = static_cast<float>(overwriteEffectLevel ? effectLevel : source->Level);

    // This comes before the immunity test, so a target that lacks a required tag is refused
    // without `TriggerOnImmunity`, even if it is immune as well.
    if (!effect.CanApplyTo(_owner))
        return {};
    if (effect.IsImmune(_owner)) {
        spec->InitWithoutGranting(source, &_owner, level);
        spec->TriggerOnImmunity();
        return {};
    }
    if (effect.IsInstantPolicy()) {
        spec->Init(source, &_owner, level);
        spec->TriggerOnExecute();
        return {};
    }

    const StackingType stacking = spec->Stacking.stackingType;
    if (stacking == StackingType::AggregateBySource || stacking == StackingType::AggregateByTarget) {
        // A merge refreshes the existing stack; the newcomer is not initialised and its level is
        // not passed on.
        if (const EffectSpecRef stack = FindStack(*spec, source))
            return AddToStack(stack);
    } else if (stacking != StackingType::None) {
        Log::Error("Unsupported StackingType: {}", Engine::EnumName(stacking));
        return {};
    }
    return Operation_AddNewGameplayEffectSpec(source, effectSpecRef, level);
}

EffectSpecRef GameplayEffectContainer::FindStack(const GameplayEffectSpec& newcomer,
                                                 Handle<AbilitySystemComponent> source) const
{
    // If sources A and B apply the same stacking effect, `AggregateByTarget` puts both into one
    // stack, while `AggregateBySource` keeps one for each.
    const bool anySource = newcomer.Stacking.stackingType == StackingType::AggregateByTarget;
    for (const EffectSpecRef& held : _specs) {
        // A leaving spec is passed over, since it is about to be recycled and would take the new
        // application with it.
        if (held && !held->_isLeaving && (anySource || held->Source == source) &&
            held->GameplayEffect->StackEqual(*newcomer.GameplayEffect))
            return held;
    }
    return {};
}

EffectSpecRef GameplayEffectContainer::AddToStack(EffectSpecRef stack) const
{
    if (stack->RefreshStack())
        NotifyChanged();
    // Refreshing or the listeners may have ended the stack, so it is tested again before it is
    // answered.
    return stack && stack->IsApplied ? stack : nullptr;
}

EffectSpecRef GameplayEffectContainer::Operation_AddNewGameplayEffectSpec(Handle<AbilitySystemComponent> source,
                                                                          EffectSpecRef spec, float level)
{
    spec->Init(source, &_owner, level);
    if (!spec)
        return {};
    // The spec is marked, listed and grouped before anything is triggered, so a call that comes
    // back from `TriggerOnAdd` or `Apply` finds it in place and can remove it.
    spec->_isHeld = true;
    _specs.push_back(spec);
    AddGameplayEffectGroupSpecs(spec);

    spec->TriggerOnAdd();
    if (spec)
        spec->Apply();
    if (spec && spec->IsApplied)
        NotifyChanged();
    return spec;
}

void GameplayEffectContainer::RemoveGameplayEffectSpec(EffectSpecRef spec)
{
    // Recycling a spec that another container still lists would leave its modifiers and tags there for good.
    if (spec && spec->IsHeld() && spec->Owner != &_owner)
        spec->RemoveSelf();
    else if (Withdraw(spec))
        NotifyChanged();
}

bool GameplayEffectContainer::Withdraw(EffectSpecRef spec)
{
    // A cue or an ability that ends with the effect may ask for its removal again.
    if (!spec || std::exchange(spec->_isLeaving, true))
        return false;

    const auto forget = [&] {
        // `spec` is this function's own copy, so erasing the list entry does not disturb the value
        // being compared.
        std::erase(_specs, spec);
        if (!spec)
            return;
        // Must precede `Recycle`, because the groups are found through the spec's modifiers.
        RemoveGameplayEffectGroupSpecs(spec);
        spec->Recycle();
    };
    try {
        spec->DisApply();
        if (spec)
            spec->TriggerOnRemove();
    } catch (...) {
        // Without this a throwing step would leave the spec listed with `_isLeaving` set, and each
        // later `Withdraw` would turn it away.
        forget();
        throw;
    }
    forget();
    return true;
}

void GameplayEffectContainer::RemoveGameplayEffectWithAnyTags(TagSpan tags)
{
    if (tags.empty())
        return;
    // Matches are gathered first because removal erases from `_specs`, which would invalidate this
    // walk.
    ScratchList<EffectSpecRef> matching;
    for (const EffectSpecRef& spec : _specs) {
        const GameplayEffectTagContainer& own = spec->GameplayEffect->TagContainer;
        if (own.AssetTags.HasAnyTags(tags) || own.GrantedTags.HasAnyTags(tags))
            matching.Add(spec);
    }
    for (const EffectSpecRef& spec : matching)
        RemoveGameplayEffectSpec(spec);
}

void GameplayEffectContainer::ClearGameplayEffect()
{
    if (_specs.empty())
        return;
    // Calls `Withdraw` directly, so that clearing three effects notifies once at the end instead
    // of once for each.
    for (const EffectSpecRef& spec : ScratchList(_specs))
        Withdraw(spec);
    // An effect that was applied during the walk stays, and with it the groups.
    if (_specs.empty())
        _groupsByAttributeId.clear();
    NotifyChanged();
}

void GameplayEffectContainer::Tick()
{
    if (_specs.empty())
        return;
    // An earlier spec's tick may remove a later one, hence the test of each reference. An effect
    // added during the walk is not in the copy and waits for the next tick.
    for (const EffectSpecRef& spec : ScratchList(_specs)) {
        if (spec && spec->IsActive)
            spec->Tick();
    }
}

void GameplayEffectContainer::RefreshGameplayEffectState()
{
    bool changed = false;
    for (const EffectSpecRef& spec : ScratchList(_specs)) {
        // Equal values mean the spec is already in the right state. The owner's tags are asked
        // afresh for each spec, so a change made by one counts for those after it.
        if (!spec || !spec->IsApplied || spec->IsActive == spec->GameplayEffect->CanRunning(_owner))
            continue;
        changed = true;
        if (spec->IsActive)
            spec->Deactivate();
        else
            spec->Activate();
    }
    if (changed)
        NotifyChanged();
}

CooldownTimer GameplayEffectContainer::CheckCooldownFromTags(TagSpan tags) const
{
    const auto isAsked = [&](const GameplayTag& tag) { return TagHelper::IsTagInList(tag, tags); };
    CooldownTimer longest;
    for (const EffectSpecRef& spec : _specs) {
        const GameplayEffect& effect = *spec->GameplayEffect;
        if (!spec->IsActive || std::ranges::none_of(effect.TagContainer.GrantedTags.Tags, isAsked))
            continue;
        if (effect.DurationPolicy == EffectsDurationPolicy::Infinite)
            return {-1, 0};
        // Remaining time decides, not the full duration: 4 of 5 left beats 3 of 10 and gives {4,
        // 5}.
        if (spec->DurationRemaining() > longest.TimeRemaining)
            longest = {spec->DurationRemaining(), spec->Duration};
    }
    return longest;
}

void GameplayEffectContainer::AddGameplayEffectGroupSpecs(EffectSpecRef spec)
{
    for (const GameplayEffectModifier& modifier : spec->Modifiers()) {
        const std::size_t id = modifier.AttributeName.Id();
        // Grows but never shrinks: id 7 in a table of 3 makes it 8. The reference below is taken
        // afterwards because resizing may move the groups.
        _groupsByAttributeId.resize(std::max(_groupsByAttributeId.size(), id + 1));
        auto& [places, freed] = _groupsByAttributeId[id];
        // A spec with two modifiers on one attribute gets a single place.
        if (std::ranges::find(places, spec) != places.end())
            continue;
        if (freed.empty()) {
            places.push_back(spec);
        } else {
            // Reuses the last freed place. If places 0 and then 1 were freed, the next newcomer
            // takes 1 and the one after it 0.
            places[freed.back()] = spec;
            freed.pop_back();
        }
    }
}

void GameplayEffectContainer::RemoveGameplayEffectGroupSpecs(EffectSpecRef spec)
{
    for (const GameplayEffectModifier& modifier : spec->Modifiers()) {
        const std::size_t id = modifier.AttributeName.Id();
        if (id >= _groupsByAttributeId.size())
            continue;
        auto& [places, freed] = _groupsByAttributeId[id];
        // The place is emptied, not erased, so the others keep their positions. A second modifier
        // on the same attribute finds nothing, so the index is not freed twice.
        if (const auto place = std::ranges::find(places, spec); place != places.end()) {
            *place = nullptr;
            freed.push_back(static_cast<std::size_t>(place - places.begin()));
        }
    }
}

} // namespace GAS::Runtime
