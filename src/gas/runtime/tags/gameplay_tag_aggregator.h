#pragma once

#include "engine/core/delegate.h"
#include "gas/runtime/fwd.h"
#include "gas/runtime/tags/gameplay_tag.h"

namespace GAS::Runtime {

/// The tags of one component: the fixed ones, and those that active effects and running abilities lend it. A change
/// re-evaluates the component's effects at once (while enabled) and is announced to listeners by the next tick.
class GameplayTagAggregator : public TagQueries<GameplayTagAggregator> {
public:
    /// Told which tags may have changed, not how: the listener asks the component again.
    using TagChangedListener = Delegate<void(TagSpan)>;

    Multicast<TagSpan> OnTagChanged;
    Multicast<> OnTagIsDirty;

    explicit GameplayTagAggregator(AbilitySystemComponent& owner) : _owner(owner) {}

    /// Replaces the fixed tags.
    void Init(TagSpan tags);
    void Enable();
    /// Also drops every tag-changed listener.
    void Disable();
    void Tick();

    void AddTagChangedListener(const TagChangedListener& listener) { OnTagChanged.Add(listener); }
    void RemoveTagChangedListener(const TagChangedListener& listener) { OnTagChanged.Remove(listener); }

    /// Adding or removing a fixed tag also ends every loan of that tag.
    void AddFixedTag(const GameplayTag& tag) { AddFixedTag(TagSpan(&tag, 1)); }
    void AddFixedTag(TagSpan tags);
    void RemoveFixedTag(const GameplayTag& tag) { RemoveFixedTag(TagSpan(&tag, 1)); }
    void RemoveFixedTag(TagSpan tags);

    void ApplyGameplayEffectDynamicTag(const GameplayEffectSpec& source);
    void RestoreGameplayEffectDynamicTags(const GameplayEffectSpec& effectSpec);
    void ApplyGameplayAbilityDynamicTag(const AbilitySpec& source);
    void RestoreGameplayAbilityDynamicTags(const AbilitySpec& abilitySpec);

    /// Whether the owner holds this tag or one below it.
    bool HasTag(const GameplayTag& tag) const;
    void TriggerTagIsDirty() { OnTagIsDirty(); }

private:
    /// The identity of an effect spec or an ability spec; never followed.
    using Source = const void*;

    struct DynamicTag {
        GameplayTag Tag;
        Source Lender;

        bool operator==(const DynamicTag&) const = default;
    };

    bool TryAddFixedTag(const GameplayTag& tag);
    bool TryRemoveFixedTag(const GameplayTag& tag);
    bool TryAddDynamicAddedTag(Source source, const GameplayTag& tag);
    bool TryRemoveDynamicAddedTag(Source source, const GameplayTag& tag);
    bool EraseDynamicTag(const GameplayTag& tag);
    void ApplyDynamicTags(Source source, TagSpan tags);
    void RestoreDynamicTags(Source source, TagSpan tags);
    void TagIsDirty(TagSpan tags);

    AbilitySystemComponent& _owner;
    std::vector<DynamicTag> _dynamicAddedTags;
    std::vector<GameplayTag> _fixedTags;
    GameplayTagContainer _changedTags;
};

} // namespace GAS::Runtime
