/*
 * Keeps one number in step with up to five attributes. The constructor computes the total and
 * registers `OnAttributeChanged` with each given attribute; from then on a reported change of a
 * current value leads to a fresh total, clamping, the optional pre-change callback and finally the
 * listeners. `Dispose` drops the callbacks and takes the registrations back.
 */
#include "gas/runtime/attributes/composite_attribute.h"

#include <algorithm>
#include <cmath>

namespace GAS::Runtime {

CompositeAttribute::CompositeAttribute(AttributeBase& base, AttributeBase* baseAdditiveBonus,
                                       AttributeBase* additiveBonus, AttributeBase* multiplicativeBonus,
                                       AttributeBase* maxValuePenalty, float minValue, float maxValue)
    : Base(base),
      BaseAdditiveBonus(baseAdditiveBonus),
      AdditiveBonus(additiveBonus),
      MultiplicativeBonus(multiplicativeBonus),
      MaxValuePenalty(maxValuePenalty),
      _value(CalculateValue()),
      _minValue(minValue),
      _maxValue(maxValue)
{
    RegisterAttributeChangedListen();
}

// Base and base bonus are added first, then scaled by each further attribute in turn. For base
// 100, base bonus 20, additive bonus 0.5, multiplicative bonus 2 and penalty 0.25 it goes 120,
// 180, 360, 270. A null attribute skips its step.
float CompositeAttribute::CalculateTotalValue(const AttributeBase& base, const AttributeBase* baseAdditiveBonus,
                                              const AttributeBase* additiveBonus,
                                              const AttributeBase* multiplicativeBonus,
                                              const AttributeBase* maxValuePenalty)
{
    float total = base.CurrentValue();
    if (baseAdditiveBonus)
        total += baseAdditiveBonus->CurrentValue();
    // Stopping here keeps a zero total at 0 even when a later factor is infinite, since zero times
    // infinity is not a number.
    if (total == 0)
        return 0;
    if (additiveBonus)
        total *= 1 + additiveBonus->CurrentValue();
    if (multiplicativeBonus)
        total *= multiplicativeBonus->CurrentValue();
    if (maxValuePenalty)
        total *= 1 - maxValuePenalty->CurrentValue();
    return total;
}

float CompositeAttribute::CalculateValue() const
{
    return CalculateTotalValue(Base, BaseAdditiveBonus, AdditiveBonus, MultiplicativeBonus, MaxValuePenalty);
}

void CompositeAttribute::SetMinMaxValue(float min, float max)
{
    _minValue = min;
    _maxValue = max;
    // Clamping happens in `OnAttributeChanged`, so the new bounds take effect with the next
    // reported change.
    _value = CalculateValue();
}

// Also hands the owner on to the given attributes themselves, not just to this composite.
void CompositeAttribute::SetOwner(Handle<AbilitySystemComponent> owner)
{
    _owner = owner;
    for (AttributeBase* attribute : GivenAttributes())
        attribute->SetOwner(owner);
}

void CompositeAttribute::RegisterAttributeChangedListen()
{
    for (AttributeBase* attribute : GivenAttributes())
        attribute->RegisterPostCurrentValueChange({this, &CompositeAttribute::OnAttributeChanged});
}

void CompositeAttribute::UnRegisterAttributeChangedListen()
{
    // The delegate has to name the same object and method as the one registered.
    for (AttributeBase* attribute : GivenAttributes())
        attribute->UnregisterPostCurrentValueChange({this, &CompositeAttribute::OnAttributeChanged});
}

void CompositeAttribute::Dispose()
{
    _preValueChange = {};
    _onPostValueChange.Clear();
    UnRegisterAttributeChangedListen();
}

std::vector<AttributeBase*> CompositeAttribute::GivenAttributes() const
{
    // `Base` is a reference and so is never null; the erase below drops only optional attributes
    // that were not given.
    std::vector given{&Base, BaseAdditiveBonus, AdditiveBonus, MultiplicativeBonus, MaxValuePenalty};
    std::erase(given, nullptr);
    return given;
}

// The arguments are ignored because the total is rebuilt from all attributes, whichever one
// changed.
void CompositeAttribute::OnAttributeChanged(AttributeBase&, float, float)
{
    // Tested here because the setters store bounds unchecked, and `std::clamp` has undefined
    // behaviour when the lower bound exceeds the upper.
    if (_minValue > _maxValue)
        throw Engine::ArgumentError("A composite attribute's minimum exceeds its maximum.");

    const float oldValue = _value;
    float newValue = std::clamp(CalculateValue(), _minValue, _maxValue);
    // Calls a copy, so the callback may replace or clear `_preValueChange` while it runs. Its
    // result is taken as it is, without a second clamp.
    if (const PreValueChange callback = _preValueChange)
        newValue = callback(*this, oldValue, newValue);
    // With a maximum of 100 and a value already at 100, a total rising from 120 to 130 ends here
    // and no listener hears of it.
    if (std::abs(oldValue - newValue) < 0.000001f)
        return;
    // Stored before the listeners run, so `Value()` already gives them the new number.
    _value = newValue;
    _onPostValueChange(*this, oldValue, newValue);
}

} // namespace GAS::Runtime
