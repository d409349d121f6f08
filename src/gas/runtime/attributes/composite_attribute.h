/*
 * Declares a read-mostly view over attributes that live elsewhere. `Value()` returns a cached
 * number that costs nothing to read and is refreshed by change notifications from the attributes,
 * while `CalculateValue` works out the unclamped total afresh without storing it. Writes to the
 * base go straight through to the base attribute.
 */
#pragma once

#include "gas/runtime/attributes/attribute_base.h"

namespace GAS::Runtime {

/// A value derived from a base attribute, three optional bonuses and an optional penalty. The attributes must outlive
/// it.
class CompositeAttribute final : public Engine::Object {
public:
    using PreValueChange = Delegate<float(CompositeAttribute& composite, float oldValue, float newValue)>;
    using PostValueChange = Delegate<void(CompositeAttribute& composite, float oldValue, float newValue)>;

    // The attributes are fixed for the composite's lifetime: a reference and constant pointers
    // cannot be pointed elsewhere. The optional ones may be null.
    AttributeBase& Base;
    AttributeBase* const BaseAdditiveBonus;
    AttributeBase* const AdditiveBonus;
    AttributeBase* const MultiplicativeBonus;
    // A fraction to take away: 0.25 leaves three quarters of the total.
    AttributeBase* const MaxValuePenalty;

    explicit CompositeAttribute(AttributeBase& base, AttributeBase* baseAdditiveBonus = nullptr,
                                AttributeBase* additiveBonus = nullptr, AttributeBase* multiplicativeBonus = nullptr,
                                AttributeBase* maxValuePenalty = nullptr, float minValue = -Unbounded,
                                float maxValue = Unbounded);

    // Needs no composite, so a total can be worked out for any attributes.
    static float CalculateTotalValue(const AttributeBase& base, const AttributeBase* baseAdditiveBonus,
                                     const AttributeBase* additiveBonus, const AttributeBase* multiplicativeBonus,
                                     const AttributeBase* maxValuePenalty);
    float CalculateValue() const;

    float Value() const { return _value; }
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    Handle<AbilitySystemComponent> Owner() const { return _owner; }

    // This and `SetBaseValue` change the shared base attribute, so its other readers see the
    // change too. `_value` follows through `OnAttributeChanged`.
    void Init(float baseValue) { Base.Init(baseValue); }
    void SetBaseValue(float baseValue) { Base.SetBaseValue(baseValue); }
    /// New bounds reset the value to the unclamped total, and nobody is told.
    void SetMinMaxValue(float min, float max);
    // Passes the other bound on unchanged, and so resets the value in the same way as
    // `SetMinMaxValue`.
    void SetMinValue(float min) { SetMinMaxValue(min, _maxValue); }
    void SetMaxValue(float max) { SetMinMaxValue(_minValue, max); }
    void SetOwner(Handle<AbilitySystemComponent> owner);

    // Holds a single callback: setting another replaces it, whereas `RegisterPostValueChange` adds
    // to a list.
    void SetPreValueChangeCallback(const PreValueChange& callback) { _preValueChange = callback; }
    void RegisterPostValueChange(const PostValueChange& listener) { _onPostValueChange.Add(listener); }
    void UnregisterPostValueChange(const PostValueChange& listener) { _onPostValueChange.Remove(listener); }
    void RegisterAttributeChangedListen();
    void UnRegisterAttributeChangedListen();
    void Dispose();

private:
    std::vector<AttributeBase*> GivenAttributes() const;
    void OnAttributeChanged(AttributeBase& attribute, float oldValue, float newValue);

    // Declared before the bounds and thus initialised first, which works because `CalculateValue`
    // does not read them.
    float _value;
    float _minValue;
    float _maxValue;
    PreValueChange _preValueChange;
    Multicast<CompositeAttribute&, float, float> _onPostValueChange;
    Handle<AbilitySystemComponent> _owner;
};

} // namespace GAS::Runtime
