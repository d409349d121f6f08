/*
 * Passes writes to an attribute through its filters and listeners. A base write is filtered,
 * stored, then announced. A current write is clamped, proposed to listeners, filtered, stored,
 * then announced. A base write does not touch the current value here; that is left to whoever
 * listens for it, such as `AttributeAggregator`.
 */
#include "gas/runtime/attributes/attribute_base.h"

#include "gas/general/object_pool.h"

#include <algorithm>

namespace GAS::Runtime {
namespace {

// Takes away one registration, so a filter registered twice stays in force once.
void EraseFirst(std::vector<AttributeBase::Filter>& filters, const AttributeBase::Filter& filter)
{
    if (const auto found = std::find(filters.begin(), filters.end(), filter); found != filters.end())
        filters.erase(found);
}

} // namespace

AttributeBase::AttributeBase(std::string_view attrSetName, std::string_view attrName, float value,
                             Runtime::CalculateMode calculateMode, Runtime::SupportedOperation supportedOperation,
                             float minValue, float maxValue)
    : _key(attrSetName, attrName), _value(value, calculateMode, supportedOperation, minValue, maxValue)
{
}

void AttributeBase::SetMinMaxValue(float min, float max)
{
    SetMinValue(min);
    SetMaxValue(max);
}

void AttributeBase::Init(float baseValue)
{
    SetBaseValue(baseValue);
    // Comes second because listeners to the base change may already have computed a current value,
    // which this replaces.
    SetCurrentValue(baseValue);
}

void AttributeBase::SetBaseValue(float value)
{
    // The base value is not clamped. In a range of 0 to 100, a base of 150 is kept, and only the
    // current value stops at 100.
    value = RunFilters(_preBaseFilters, value);
    const float oldValue = std::exchange(_value.BaseValue, value);
    if (!ApproximatelyEqual(oldValue, value))
        _onPostBase(*this, oldValue, value);
}

void AttributeBase::SetCurrentValue(float value)
{
    // Not std::clamp: the bounds may cross, and NaN has to pass.
    if (value < _value.MinValue)
        value = _value.MinValue;
    else if (value > _value.MaxValue)
        value = _value.MaxValue;

    // Listeners hear the clamped value before the filters have run, while `CurrentValue` still
    // holds the old one.
    _onPreCurrent(*this, value);
    // Read after the proposal listeners, since one of them may itself have set the current value.
    const float oldValue = _value.CurrentValue;
    value = RunFilters(_preCurrentFilters, value);
    _value.CurrentValue = value;
    if (!ApproximatelyEqual(oldValue, value))
        _onPostCurrent(*this, oldValue, value);
}

void AttributeBase::UnregisterPreBaseValueChange(const Filter& filter)
{
    EraseFirst(_preBaseFilters, filter);
}

void AttributeBase::UnregisterPreCurrentValueChange(const Filter& filter)
{
    EraseFirst(_preCurrentFilters, filter);
}

void AttributeBase::Dispose()
{
    _preBaseFilters.clear();
    _preCurrentFilters.clear();
    _onPreCurrent.Clear();
    _onPostBase.Clear();
    _onPostCurrent.Clear();
}

// Each filter receives the previous one's result, in order of registration: halving and then
// subtracting 5 turns 30 into 10.
float AttributeBase::RunFilters(const std::vector<Filter>& filters, float value)
{
    if (filters.empty())
        return value;
    for (const Filter& filter : General::ScratchList(filters)) {
        if (filter)
            value = filter(*this, value);
    }
    return value;
}

} // namespace GAS::Runtime
