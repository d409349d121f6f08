/*
 * Keeps two lists of tags, fixed ones and loans marked with the address of the spec that lent
 * them, and reports changes in two stages. Adding or removing tries all the given tags against the
 * lists; if any took, the tags are noted in _changedTags and OnTagIsDirty fires at once. Tick
 * later passes the noted tags to OnTagChanged and empties the list. Fixed tags take precedence: a
 * tag in the fixed list cannot be lent.
 */
#include "gas/runtime/tags/gameplay_tag_aggregator.h"

#include "gas/general/object_pool.h"
#include "gas/runtime/abilities/ability_spec.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect_container.h"

#include <algorithm>

namespace GAS::Runtime {
namespace {

/// Tries the change on every tag, and says whether any of them took.
template <class Change>
bool ChangeEach(TagSpan tags, Change change)
{
    bool changed = false;
    // The |= always evaluates its right side, so one success does not keep the later tags from
    // being tried.
    for (const GameplayTag& tag : tags)
        changed |= change(tag);
    return changed;
}

} // namespace

void GameplayTagAggregator::Init(TagSpan tags)
{
    _fixedTags.assign(tags.begin(), tags.end());
    // Noted directly instead of through TagIsDirty: the next tick announces the tags, but this
    // call does not fire OnTagIsDirty.
    _changedTags.AddTag(tags);
}

void GameplayTagAggregator::Enable()
{
    OnTagIsDirty.Add({&_owner.GameplayEffectContainer(), &GameplayEffectContainer::RefreshGameplayEffectState});
}

void GameplayTagAggregator::Disable()
{
    OnTagIsDirty.Remove({&_owner.GameplayEffectContainer(), &GameplayEffectContainer::RefreshGameplayEffectState});
    OnTagChanged.Clear();
}

void GameplayTagAggregator::Tick()
{
    if (_changedTags.Empty())
        return;
    General::ScratchList announced(_changedTags.Tags);
    OnTagChanged(announced.Items());
    _changedTags.Tags.clear();
}

void GameplayTagAggregator::AddFixedTag(TagSpan tags)
{
    if (ChangeEach(tags, [&](const GameplayTag& tag) { return TryAddFixedTag(tag); }))
        TagIsDirty(tags);
}

void GameplayTagAggregator::RemoveFixedTag(TagSpan tags)
{
    if (ChangeEach(tags, [&](const GameplayTag& tag) { return TryRemoveFixedTag(tag); }))
        TagIsDirty(tags);
}

void GameplayTagAggregator::ApplyGameplayEffectDynamicTag(const GameplayEffectSpec& source)
{
    ApplyDynamicTags(&source, source.GameplayEffect->TagContainer.GrantedTags);
}

void GameplayTagAggregator::RestoreGameplayEffectDynamicTags(const GameplayEffectSpec& effectSpec)
{
    RestoreDynamicTags(&effectSpec, effectSpec.GameplayEffect->TagContainer.GrantedTags);
}

void GameplayTagAggregator::ApplyGameplayAbilityDynamicTag(const AbilitySpec& source)
{
    ApplyDynamicTags(&source, source.Ability->Tag.ActivationOwnedTag);
}

void GameplayTagAggregator::RestoreGameplayAbilityDynamicTags(const AbilitySpec& abilitySpec)
{
    RestoreDynamicTags(&abilitySpec, abilitySpec.Ability->Tag.ActivationOwnedTag);
}

bool GameplayTagAggregator::HasTag(const GameplayTag& tag) const
{
    const auto matches = [&](const GameplayTag& held) { return held.HasTag(tag); };
    return std::ranges::any_of(_dynamicAddedTags, matches, &DynamicTag::Tag) ||
           std::ranges::any_of(_fixedTags, matches);
}

bool GameplayTagAggregator::TryAddFixedTag(const GameplayTag& tag)
{
    const bool isNew = !TagHelper::IsTagInList(tag, _fixedTags);
    if (isNew)
        _fixedTags.push_back(tag);
    // The erase stands first in the || so that it also runs for a new tag; the other way round,
    // loans of it would remain beside the fixed entry.
    return EraseDynamicTag(tag) || isNew;
}

bool GameplayTagAggregator::TryRemoveFixedTag(const GameplayTag& tag)
{
    const auto fixed = std::ranges::find(_fixedTags, tag);
    const bool wasFixed = fixed != _fixedTags.end();
    if (wasFixed)
        _fixedTags.erase(fixed);
    return EraseDynamicTag(tag) || wasFixed;
}

bool GameplayTagAggregator::TryAddDynamicAddedTag(Source source, const GameplayTag& tag)
{
    const DynamicTag loan{tag, source};
    // The same lender can hold a tag only once, but different lenders get an entry each.
    if (TagHelper::IsTagInList(tag, _fixedTags) || std::ranges::count(_dynamicAddedTags, loan) > 0)
        return false;
    _dynamicAddedTags.push_back(loan);
    return true;
}

bool GameplayTagAggregator::TryRemoveDynamicAddedTag(Source source, const GameplayTag& tag)
{
    const bool wasLent = std::erase(_dynamicAddedTags, DynamicTag{tag, source}) > 0;
    // Reports a change only when the last loan of the tag ends. If two specs lend a tag, both
    // loans count as changes when added, but removing the first leaves one entry and answers
    // false; removing the second answers true.
    return wasLent && std::ranges::count(_dynamicAddedTags, tag, &DynamicTag::Tag) == 0;
}

bool GameplayTagAggregator::EraseDynamicTag(const GameplayTag& tag)
{
    return std::erase_if(_dynamicAddedTags, [&](const DynamicTag& loan) { return loan.Tag == tag; }) > 0;
}

void GameplayTagAggregator::ApplyDynamicTags(Source source, TagSpan tags)
{
    if (ChangeEach(tags, [&](const GameplayTag& tag) { return TryAddDynamicAddedTag(source, tag); }))
        TagIsDirty(tags);
}

void GameplayTagAggregator::RestoreDynamicTags(Source source, TagSpan tags)
{
    if (ChangeEach(tags, [&](const GameplayTag& tag) { return TryRemoveDynamicAddedTag(source, tag); }))
        TagIsDirty(tags);
}

void GameplayTagAggregator::TagIsDirty(TagSpan tags)
{
    // All tags of the call are noted, even if only one of them changed. OnTagIsDirty fires after
    // the lists are updated, so its listeners query the new state.
    _changedTags.AddTag(tags);
    TriggerTagIsDirty();
}

} // namespace GAS::Runtime
