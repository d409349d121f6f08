#pragma once

#include "engine/scene/component.h"
#include "gas/runtime/cooldown_timer.h"
#include "gas/runtime/fwd.h"
#include "gas/runtime/tags/gameplay_tag.h"

#include <any>
#include <optional>

namespace GAS::Runtime {

enum class CalculateMode;
class AttributeKey;
struct AttributeSetType;
struct AttributeValue;
template <class Key>
class ValueMap;

/// An entity's door to the ability system: its attributes, tags, effects and abilities. The game mode, every building
/// and every fighter carry one. It is ticked while the engine has it enabled; `Enable` and `Disable` are separate
/// switches that belong to the entity.
class AbilitySystemComponent final : public Engine::Component {
public:
    using AbilityAssets = std::vector<std::shared_ptr<const AbilityAsset>>;

    std::shared_ptr<const AbilitySystemComponentPreset> preset;
    int Level = 0;
    std::any UserData;
    DESCRIBE_FIELDS(preset)

    AbilitySystemComponent();
    ~AbilitySystemComponent() override;

    Runtime::AbilityContainer& AbilityContainer() const { return *_abilities; }
    Runtime::GameplayEffectContainer& GameplayEffectContainer() const { return *_effects; }
    Runtime::AttributeSetContainer& AttributeSetContainer() const { return *_attributes; }
    Runtime::GameplayTagAggregator& GameplayTagAggregator() const { return *_tags; }

    void SetPreset(std::shared_ptr<const AbilitySystemComponentPreset> ascPreset) { preset = std::move(ascPreset); }
    void SetLevel(int level) { Level = level; }
    /// Base tags, when given, replace the fixed tags; sets and abilities add to those held.
    void Init(std::optional<TagSpan> baseTags, const std::vector<AttributeSetType>& attrSetTypes,
              const AbilityAssets& baseAbilities, int level);

    /// From now on a tag change re-evaluates the effects at once.
    void Enable();
    /// Cancels all abilities and removes all effects; grants, attribute sets and fixed tags stay.
    void Disable();
    void Tick();

    bool HasTag(const GameplayTag& tag) const;
    bool HasAllTags(TagSpan tags) const;
    bool HasAnyTags(TagSpan tags) const;
    void AddFixedTag(const GameplayTag& tag);
    void AddFixedTags(TagSpan tags);
    void RemoveFixedTag(const GameplayTag& tag);
    void RemoveFixedTags(TagSpan tags);

    /// The result is empty when the effect is null, instant, refused or blocked.
    EffectSpecRef ApplyGameplayEffectTo(const GameplayEffectPtr& effect, AbilitySystemComponent& target,
                                        std::optional<int> effectLevel = {});
    EffectSpecRef ApplyGameplayEffectTo(EffectSpecRef spec, AbilitySystemComponent& target);
    EffectSpecRef ApplyGameplayEffectToSelf(const GameplayEffectPtr& effect)
    {
        return ApplyGameplayEffectTo(effect, *this);
    }
    EffectSpecRef ApplyGameplayEffectToSelf(EffectSpecRef spec) { return ApplyGameplayEffectTo(spec, *this); }
    /// Without a level, the spec takes the source's.
    EffectSpecRef AddGameplayEffect(AbilitySystemComponent& source, EffectSpecRef spec,
                                    std::optional<int> effectLevel = {});
    /// An empty or stale reference removes nothing.
    void RemoveGameplayEffect(EffectSpecRef spec);
    void RemoveGameplayEffectSpec(EffectSpecRef spec) { RemoveGameplayEffect(spec); }
    void RemoveGameplayEffectWithAnyTags(TagSpan tags);
    void ClearGameplayEffect();
    CooldownTimer CheckCooldownFromTags(TagSpan tags) const;
    /// Folds the spec's modifiers into base values, for good.
    void ApplyModFromInstantGameplayEffect(GameplayEffectSpec& spec);

    /// Both answer the spec of that name, which is the earlier one when the name was granted already.
    std::shared_ptr<AbilitySpec> GrantAbility(const std::shared_ptr<const AbilityAsset>& info);
    std::shared_ptr<AbilitySpec> GrantAbility(const std::shared_ptr<const AbstractAbility>& ability);
    void RemoveAbility(std::string_view abilityName);
    bool TryActivateAbility(std::string_view abilityName, std::any arg = {});
    bool TryActivateAbility(std::string_view abilityName, EffectSpecRef gameplayEffectSpec);
    void TryEndAbility(std::string_view abilityName);
    void TryCancelAbility(std::string_view abilityName);
    void DisableAllAbilities();

    /// The attribute set of that class, or null. It may be kept: its values stay readable after the component's end.
    template <class T>
    std::shared_ptr<T> AttrSet() const
    {
        return std::static_pointer_cast<T>(FindAttributeSet(T::ClassName));
    }

    std::optional<float> GetAttributeCurrentValue(std::string_view setName, std::string_view attributeShortName) const;
    std::optional<float> GetAttributeBaseValue(std::string_view setName, std::string_view attributeShortName) const;
    std::optional<AttributeValue> GetAttributeAttributeValue(std::string_view attrSetName,
                                                             std::string_view attrShortName) const;
    std::optional<CalculateMode> GetAttributeCalculateMode(std::string_view attrSetName,
                                                           std::string_view attrShortName) const;
    ValueMap<AttributeKey> DataSnapshot() const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    std::shared_ptr<AttributeSet> FindAttributeSet(std::string_view setName) const;

    std::unique_ptr<Runtime::AbilityContainer> _abilities;
    std::unique_ptr<Runtime::GameplayEffectContainer> _effects;
    std::unique_ptr<Runtime::AttributeSetContainer> _attributes;
    std::unique_ptr<Runtime::GameplayTagAggregator> _tags;
};

} // namespace GAS::Runtime
