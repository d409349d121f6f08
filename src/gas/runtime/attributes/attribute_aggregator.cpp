/*
 * Recomputes one attribute's current value when something it depends on changes. Notices come from
 * three sides: the attribute's own base value, the owner's effect container, and the attributes
 * that cached modifiers track. An effect notice rebuilds the modifier cache first, while the other
 * two reuse it. The result of `CalculateNewValue` then goes through `SetCurrentValue`, which
 * clamps it and tells listeners, so an aggregator elsewhere that tracks this attribute follows in
 * turn.
 */
#include "gas/runtime/attributes/attribute_aggregator.h"

#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/attributes/attribute_set_container.h"
#include "gas/runtime/effects/gameplay_effect_container.h"
#include "gas/runtime/effects/magnitude_calculations.h"

namespace GAS::Runtime {

AttributeAggregator::AttributeAggregator(AttributeBase& attribute, AbilitySystemComponent& owner)
    : _attribute(attribute), _owner(owner)
{
}

// Only subscribes. The current value stays as it is until the next notice arrives.
void AttributeAggregator::Enable()
{
    _attribute.RegisterPostBaseValueChange({this, &AttributeAggregator::UpdateCurrentValueWhenBaseValueIsDirty});
    _owner.GameplayEffectContainer().AddChangeListener({this, &AttributeAggregator::RefreshModifierCache});
}

// Leaves the cache and its subscriptions to tracked attributes in place; `ReleaseModifiersCache`
// is the call that drops those.
void AttributeAggregator::Disable()
{
    _attribute.UnregisterPostBaseValueChange({this, &AttributeAggregator::UpdateCurrentValueWhenBaseValueIsDirty});
    _owner.GameplayEffectContainer().RemoveChangeListener({this, &AttributeAggregator::RefreshModifierCache});
}

void AttributeAggregator::RefreshModifierCache()
{
    const bool hadModifiers = !_modifierCache.empty();
    // Has to come before the rebuild: the old entries hold the only pointers to the attributes
    // being watched, and without them the old subscriptions could not be taken back.
    ReleaseModifiersCache();

    for (const EffectSpecRef& spec : _owner.GameplayEffectContainer().AttributeGroup(_attribute.Key())) {
        if (!spec || !spec->IsActive)
            continue;
        for (const GameplayEffectModifier& modifier : spec->Modifiers()) {
            // An effect may modify several attributes, and only the modifiers of this one belong
            // in the cache.
            if (modifier.AttributeName != _attribute.Key())
                continue;
            _modifierCache.push_back({spec, modifier, {}});
            // Works on the stored element, not on a temporary, because `Watched` must be found in
            // the cache when it is released.
            Watch(_modifierCache.back());
        }
    }

    // Testing the old state as well catches the removal of the last modifier. With a base of 100
    // and a lost bonus of 20, the cache is now empty, yet the value must still fall from 120 to
    // 100.
    if (hadModifiers || !_modifierCache.empty())
        UpdateCurrentValueWhenModifierIsDirty();
}

void AttributeAggregator::ReleaseModifiersCache()
{
    for (const ModifierSpec& entry : _modifierCache) {
        // A tracked attribute that has died took its listener list with it, so there is nothing to
        // unsubscribe from.
        if (const auto watched = entry.Watched.lock())
            watched->UnregisterPostCurrentValueChange({this, &AttributeAggregator::OnAttributeChanged});
    }
    _modifierCache.clear();
}

void AttributeAggregator::Watch(ModifierSpec& entry)
{
    // Modifiers with another kind of calculation, or none, get no subscription. Their magnitude is
    // evaluated again only when something else triggers a recomputation.
    const auto* calculation = dynamic_cast<const AttributeBasedModCalculation*>(entry.Modifier.MMC.get());
    if (!calculation || calculation->captureType != GEAttributeCaptureType::Track)
        return;
    const auto component = calculation->CapturedComponent(*entry.SpecRef);
    if (!component)
        return;

    const auto watched = component->AttributeSetContainer().ShareAttribute(calculation->attributeName);
    // A missing component is passed over quietly above, but a component that lacks the attribute
    // is treated as an error.
    if (!watched)
        throw std::out_of_range("The tracked attribute " + calculation->attributeName.FullName() + " is not held.");
    // Subscribes once per cache entry, even when two modifiers track the same attribute; the
    // release loop likewise unsubscribes once per entry, so the counts match.
    watched->RegisterPostCurrentValueChange({this, &AttributeAggregator::OnAttributeChanged});
    entry.Watched = watched;
}

float AttributeAggregator::CalculateNewValue() const
{
    switch (_attribute.CalculateMode()) {
    case CalculateMode::Stacking:
        return StackModifiers();
    case CalculateMode::MinValueOnly:
    case CalculateMode::MaxValueOnly:
        return PickOverride(_attribute.CalculateMode());
    }
    throw std::out_of_range("Unknown calculate mode.");
}

// Starts from the base value, not the current one, so repeated recomputation does not pile
// modifiers up. They apply in cache order, which matters: from 100, adding 20 and then multiplying
// by 1.5 gives 180, while the reverse order gives 170.
float AttributeAggregator::StackModifiers() const
{
    float value = _attribute.BaseValue();
    for (const auto& [spec, modifier, watched] : _modifierCache) {
        // A recomputation nested in a change notification can come before this cache's own refresh.
        if (!spec)
            continue;
        const float magnitude = modifier.CalculateMagnitude(*spec, modifier.ModiferMagnitude);
        _attribute.Value().RequireOperation(modifier.Operation);
        value = ApplyOperation(value, modifier.Operation, magnitude);
    }
    return value;
}

// Once a live modifier exists, the base value no longer counts. With a base of 5 and overrides of
// 7 and 9, the lowest mode gives 7 and the highest gives 9.
float AttributeAggregator::PickOverride(CalculateMode mode) const
{
    const bool lowest = mode == CalculateMode::MinValueOnly;
    std::optional<float> picked;
    for (const auto& [spec, modifier, watched] : _modifierCache) {
        if (!spec)
            continue;
        _attribute.Value().RequireOperation(modifier.Operation);
        if (modifier.Operation != GEOperation::Override) {
            throw Engine::InvalidOperationError(lowest ? "MinValueOnly mode only support override operation."
                                                       : "MaxValueOnly mode only support override operation.");
        }
        const float magnitude = modifier.CalculateMagnitude(*spec, modifier.ModiferMagnitude);
        picked =
            lowest ? std::min(picked.value_or(Unbounded), magnitude) : std::max(picked.value_or(-Unbounded), magnitude);
    }
    // Nothing was picked because the cache is empty or holds only dead specs, so the base value
    // stands.
    return picked.value_or(_attribute.BaseValue());
}

void AttributeAggregator::UpdateCurrentValueWhenModifierIsDirty()
{
    _attribute.SetCurrentValue(CalculateNewValue());
}

void AttributeAggregator::UpdateCurrentValueWhenBaseValueIsDirty(AttributeBase&, float oldBaseValue, float newBaseValue)
{
    if (!ApproximatelyEqual(oldBaseValue, newBaseValue))
        UpdateCurrentValueWhenModifierIsDirty();
}

void AttributeAggregator::OnAttributeChanged(AttributeBase& attribute, float, float)
{
    if (IsTrackingAttribute(attribute))
        UpdateCurrentValueWhenModifierIsDirty();
}

bool AttributeAggregator::IsTrackingAttribute(const AttributeBase& attribute) const
{
    return std::ranges::any_of(_modifierCache, [&](const ModifierSpec& entry) {
        // An expired `Watched` locks to null, which can't equal the address of a real attribute.
        // Entries whose effect is gone don't count either.
        return entry.SpecRef && entry.Watched.lock().get() == &attribute;
    });
}

} // namespace GAS::Runtime
