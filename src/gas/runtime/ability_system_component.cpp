/*
 * Joins the abilities, effects, attributes and tags of one entity behind a single interface. Most
 * calls are handed to one of four containers that the component owns, and these reach each other
 * through the component: an ability spec, for instance, asks it for tags, attributes and
 * cooldowns. Instant modifiers are the work done here directly, written to the attributes' base
 * values. The order of steps in Init, Disable and Tick matters, because the containers depend on
 * one another.
 */
#include "gas/runtime/ability_system_component.h"

#include "engine/core/log.h"
#include "gas/runtime/abilities/ability_container.h"
#include "gas/runtime/attributes/attribute_set_container.h"
#include "gas/runtime/effects/gameplay_effect_container.h"
#include "gas/runtime/gameplay_ability_system.h"
#include "gas/runtime/tags/gameplay_tag_aggregator.h"

namespace GAS::Runtime {

// Each container gets a reference to a component still under construction, so its constructor must
// not call back into it. The Runtime:: prefix is needed where an accessor such as
// AbilityContainer() has the same name as the type and hides it.
AbilitySystemComponent::AbilitySystemComponent()
    : _abilities(std::make_unique<Runtime::AbilityContainer>(*this)),
      _effects(std::make_unique<Runtime::GameplayEffectContainer>(*this)),
      _attributes(std::make_unique<Runtime::AttributeSetContainer>(*this)),
      _tags(std::make_unique<Runtime::GameplayTagAggregator>(*this))
{
}

// Defaulted here, where the container types are complete, as unique_ptr needs in order to delete
// them.
AbilitySystemComponent::~AbilitySystemComponent() = default;

void AbilitySystemComponent::OnEnabled()
{
    GameplayAbilitySystem::GAS().Register(*this);
}

void AbilitySystemComponent::OnDisabled()
{
    GameplayAbilitySystem::GAS().Unregister(*this);
}

void AbilitySystemComponent::OnDestroyed()
{
    _attributes->OnDestroy();
    UserData.reset();
}

// Tags and attributes come first, so that abilities are granted to an entity that already has
// both. Without baseTags the tag setup is skipped, which differs from passing an empty span. A
// null asset is passed over with a warning, and a repeated ability name keeps its first spec.
// Granting activates nothing by itself.
void AbilitySystemComponent::Init(std::optional<TagSpan> baseTags, const std::vector<AttributeSetType>& attrSetTypes,
                                  const AbilityAssets& baseAbilities, int level)
{
    Level = level;
    if (baseTags)
        _tags->Init(*baseTags);
    for (const AttributeSetType& type : attrSetTypes)
        _attributes->AddAttributeSet(type);
    for (const auto& asset : baseAbilities)
        GrantAbility(asset);
}

void AbilitySystemComponent::Enable()
{
    _tags->Enable();
    _attributes->Enable();
}

// Abilities are cancelled while the tag aggregator is still enabled, because each one that stops
// hands its lent tags back to it. They stay granted; effects are cleared after the cancel hooks
// have run, so those hooks can still find them.
void AbilitySystemComponent::Disable()
{
    _attributes->Disable();
    _abilities->CancelAllAbilities();
    _effects->ClearGameplayEffect();
    _tags->Disable();
}

// Abilities go first, so what a running ability does in this frame comes before the effects' own
// tick, and the tags tick after both.
void AbilitySystemComponent::Tick()
{
    _abilities->Tick();
    _effects->Tick();
    _tags->Tick();
}

bool AbilitySystemComponent::HasTag(const GameplayTag& tag) const
{
    return _tags->HasTag(tag);
}

bool AbilitySystemComponent::HasAllTags(TagSpan tags) const
{
    return _tags->HasAllTags(tags);
}

bool AbilitySystemComponent::HasAnyTags(TagSpan tags) const
{
    return _tags->HasAnyTags(tags);
}

void AbilitySystemComponent::AddFixedTag(const GameplayTag& tag)
{
    _tags->AddFixedTag(tag);
}

void AbilitySystemComponent::AddFixedTags(TagSpan tags)
{
    _tags->AddFixedTag(tags);
}

void AbilitySystemComponent::RemoveFixedTag(const GameplayTag& tag)
{
    _tags->RemoveFixedTag(tag);
}

void AbilitySystemComponent::RemoveFixedTags(TagSpan tags)
{
    _tags->RemoveFixedTag(tags);
}

// This component is the source and the target's container takes the effect in. A null effect
// yields a null reference, so a definition without one can be passed along unchecked.
EffectSpecRef AbilitySystemComponent::ApplyGameplayEffectTo(const GameplayEffectPtr& effect,
                                                            AbilitySystemComponent& target,
                                                            std::optional<int> effectLevel)
{
    return effect ? target.AddGameplayEffect(*this, effect->CreateSpec(), effectLevel) : nullptr;
}

EffectSpecRef AbilitySystemComponent::ApplyGameplayEffectTo(EffectSpecRef spec, AbilitySystemComponent& target)
{
    return target.AddGameplayEffect(*this, spec);
}

// The optional is split into a flag and a number: level 3 becomes (true, 3) and no level (false,
// 0), which keeps it apart from an explicit level 0, (true, 0).
EffectSpecRef AbilitySystemComponent::AddGameplayEffect(AbilitySystemComponent& source, EffectSpecRef spec,
                                                        std::optional<int> effectLevel)
{
    return _effects->AddGameplayEffectSpec(&source, spec, effectLevel.has_value(), effectLevel.value_or(0));
}

void AbilitySystemComponent::RemoveGameplayEffect(EffectSpecRef spec)
{
    _effects->RemoveGameplayEffectSpec(spec);
}

void AbilitySystemComponent::RemoveGameplayEffectWithAnyTags(TagSpan tags)
{
    _effects->RemoveGameplayEffectWithAnyTags(tags);
}

void AbilitySystemComponent::ClearGameplayEffect()
{
    _effects->ClearGameplayEffect();
}

CooldownTimer AbilitySystemComponent::CheckCooldownFromTags(TagSpan tags) const
{
    return _effects->CheckCooldownFromTags(tags);
}

// Changes base values for good, one modifier after the other, so modifiers of the same attribute
// build on each other: from a base of 100, Minus 30 and then Add 10 give 70 and then 80, if no
// listener steps in.
void AbilitySystemComponent::ApplyModFromInstantGameplayEffect(GameplayEffectSpec& spec)
{
    // A listener of one attribute may remove the effect whose period this is.
    const EffectSpecRef stillThere(&spec);
    // Held for the whole loop, since the spec may be given up while the list is being walked.
    const auto modifiers = spec.ShareModifiers();
    for (const GameplayEffectModifier& modifier : *modifiers) {
        AttributeBase* attribute = _attributes->FindAttribute(modifier.AttributeName);
        // This must be tested before the spec is touched again below. Once the spec is gone, the
        // remaining modifiers are passed over; an attribute that this entity lacks skips just its
        // own modifier.
        if (!attribute || !stillThere)
            continue;
        attribute->Value().RequireOperation(modifier.Operation);
        // Checked modifier by modifier, so those ahead of the offending one have already been
        // applied when this throws.
        if (attribute->CalculateMode() != CalculateMode::Stacking) {
            throw Engine::InvalidOperationError(fmt::format(
                "[QX] Instant GameplayEffect Can Only Modify Stacking Mode Attribute! But {0}.{1} is {2}",
                attribute->SetName(), attribute->ShortName(), Engine::EnumName(attribute->CalculateMode())));
        }
        const float magnitude = modifier.CalculateMagnitude(spec, modifier.ModiferMagnitude);
        attribute->SetBaseValue(ApplyOperation(attribute->BaseValue(), modifier.Operation, magnitude));
    }
}

// Builds a new definition on each call. A null asset gives a warning and null, while an asset
// whose class cannot be built makes CreateAbility throw.
std::shared_ptr<AbilitySpec> AbilitySystemComponent::GrantAbility(const std::shared_ptr<const AbilityAsset>& info)
{
    if (!info) {
        Log::Warning("[QX] Try To Grant a NULL Ability!");
        return nullptr;
    }
    return GrantAbility(CreateAbility(info));
}

std::shared_ptr<AbilitySpec> AbilitySystemComponent::GrantAbility(const std::shared_ptr<const AbstractAbility>& ability)
{
    _abilities->GrantAbility(ability);
    // The container returns null for a name already granted, so the spec is looked up instead: the
    // caller then receives the existing one, and the definition passed in is not used.
    return _abilities->AbilitySpecs().At(ability->Name);
}

void AbilitySystemComponent::RemoveAbility(std::string_view abilityName)
{
    _abilities->RemoveAbility(abilityName);
}

// Goes through the container rather than the spec, so a success also cancels the abilities that
// the activated one names by tag.
bool AbilitySystemComponent::TryActivateAbility(std::string_view abilityName, std::any arg)
{
    return _abilities->TryActivateAbility(abilityName, std::move(arg));
}

// Activates with an empty argument and records the given effect as the cause.
bool AbilitySystemComponent::TryActivateAbility(std::string_view abilityName, EffectSpecRef gameplayEffectSpec)
{
    return _abilities->TryActivateAbility(abilityName, {}, gameplayEffectSpec);
}

void AbilitySystemComponent::TryEndAbility(std::string_view abilityName)
{
    _abilities->EndAbility(abilityName);
}

void AbilitySystemComponent::TryCancelAbility(std::string_view abilityName)
{
    _abilities->CancelAbility(abilityName);
}

// Stops what is running now; the abilities stay granted and may be activated again.
void AbilitySystemComponent::DisableAllAbilities()
{
    _abilities->CancelAllAbilities();
}

std::shared_ptr<AttributeSet> AbilitySystemComponent::FindAttributeSet(std::string_view setName) const
{
    return _attributes->TryGetAttributeSet(setName);
}

std::optional<float> AbilitySystemComponent::GetAttributeCurrentValue(std::string_view setName,
                                                                      std::string_view attributeShortName) const
{
    return _attributes->GetAttributeCurrentValue(setName, attributeShortName);
}

std::optional<float> AbilitySystemComponent::GetAttributeBaseValue(std::string_view setName,
                                                                   std::string_view attributeShortName) const
{
    return _attributes->GetAttributeBaseValue(setName, attributeShortName);
}

std::optional<AttributeValue> AbilitySystemComponent::GetAttributeAttributeValue(std::string_view attrSetName,
                                                                                 std::string_view attrShortName) const
{
    return _attributes->GetAttributeAttributeValue(attrSetName, attrShortName);
}

std::optional<CalculateMode> AbilitySystemComponent::GetAttributeCalculateMode(std::string_view attrSetName,
                                                                               std::string_view attrShortName) const
{
    return _attributes->GetAttributeCalculateMode(attrSetName, attrShortName);
}

// Filled anew on each call, so a caller that needs several values should keep the result.
AttributeSnapshot AbilitySystemComponent::DataSnapshot() const
{
    AttributeSnapshot snapshot;
    _attributes->Snapshot(snapshot);
    return snapshot;
}

} // namespace GAS::Runtime
