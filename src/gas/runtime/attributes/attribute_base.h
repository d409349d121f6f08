#pragma once

#include "engine/core/delegate.h"
#include "engine/core/handle.h"
#include "gas/runtime/attributes/attribute_key.h"
#include "gas/runtime/attributes/attribute_value.h"
#include "gas/runtime/fwd.h"

#include <vector>

namespace GAS::Runtime {

/// One named number of an entity. Instant effects and direct writes change its base value; its current value is the
/// base with the modifiers of all active effects folded in, clamped to the attribute's range.
class AttributeBase {
public:
    /// Told of a change after it was stored.
    using ChangeListener = Delegate<void(AttributeBase& attribute, float oldValue, float newValue)>;
    /// Told of a proposed current value.
    using ProposalListener = Delegate<void(AttributeBase& attribute, float value)>;
    /// May rewrite a proposed value.
    using Filter = Delegate<float(AttributeBase& attribute, float value)>;

    AttributeBase(std::string_view attrSetName, std::string_view attrName, float value = 0,
                  Runtime::CalculateMode calculateMode = Runtime::CalculateMode::Stacking,
                  Runtime::SupportedOperation supportedOperation = Runtime::SupportedOperation::All,
                  float minValue = -Unbounded, float maxValue = Unbounded);
    AttributeBase(const AttributeBase&) = delete;
    AttributeBase& operator=(const AttributeBase&) = delete;

    AttributeKey Key() const { return _key; }
    const std::string& Name() const { return _key.FullName(); }
    const std::string& SetName() const { return _key.SetName(); }
    const std::string& ShortName() const { return _key.ShortName(); }
    Handle<AbilitySystemComponent> Owner() const { return _owner; }
    void SetOwner(Handle<AbilitySystemComponent> owner) { _owner = owner; }

    const AttributeValue& Value() const { return _value; }
    Runtime::CalculateMode CalculateMode() const { return _value.CalculateMode; }
    Runtime::SupportedOperation SupportedOperation() const { return _value.SupportedOperation; }
    bool IsSupportOperation(GEOperation operation) const { return _value.IsSupportOperation(operation); }
    float BaseValue() const { return _value.BaseValue; }
    float CurrentValue() const { return _value.CurrentValue; }
    float MinValue() const { return _value.MinValue; }
    float MaxValue() const { return _value.MaxValue; }

    /// A new bound takes hold when the current value is next set.
    void SetMinValue(float min) { _value.MinValue = min; }
    void SetMaxValue(float max) { _value.MaxValue = max; }
    void SetMinMaxValue(float min, float max);

    /// Sets the base value, then the current value.
    void Init(float baseValue);
    void SetBaseValue(float value);
    void SetCurrentValue(float value);
    void SetBaseValueWithoutEvent(float value) { _value.BaseValue = value; }
    void SetCurrentValueWithoutEvent(float value) { _value.CurrentValue = value; }

    void RegisterPreBaseValueChange(const Filter& filter) { _preBaseFilters.push_back(filter); }
    void UnregisterPreBaseValueChange(const Filter& filter);
    void RegisterPreCurrentValueChange(const Filter& filter) { _preCurrentFilters.push_back(filter); }
    void UnregisterPreCurrentValueChange(const Filter& filter);
    void RegisterPreCurrentValueListener(const ProposalListener& listener) { _onPreCurrent.Add(listener); }
    void UnregisterPreCurrentValueListener(const ProposalListener& listener) { _onPreCurrent.Remove(listener); }
    void RegisterPostBaseValueChange(const ChangeListener& listener) { _onPostBase.Add(listener); }
    void UnregisterPostBaseValueChange(const ChangeListener& listener) { _onPostBase.Remove(listener); }
    void RegisterPostCurrentValueChange(const ChangeListener& listener) { _onPostCurrent.Add(listener); }
    void UnregisterPostCurrentValueChange(const ChangeListener& listener) { _onPostCurrent.Remove(listener); }

    /// Drops every filter and listener.
    void Dispose();

private:
    float RunFilters(const std::vector<Filter>& filters, float value);

    AttributeKey _key;
    AttributeValue _value;
    Handle<AbilitySystemComponent> _owner;
    Multicast<AttributeBase&, float, float> _onPostCurrent;
    Multicast<AttributeBase&, float, float> _onPostBase;
    Multicast<AttributeBase&, float> _onPreCurrent;
    std::vector<Filter> _preCurrentFilters;
    std::vector<Filter> _preBaseFilters;
};

} // namespace GAS::Runtime
