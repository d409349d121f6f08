/*
 * Holds the arithmetic and rule checks behind one attribute's numbers. An `AttributeValue` starts
 * with its current value equal to its base value and carries a bit set of the operations it
 * accepts. `RequireOperation` turns a refused operation into an exception, while `ApplyOperation`
 * does the folding without looking at that set, so checking comes first and is up to the caller.
 */
#include "gas/runtime/attributes/attribute_value.h"

#include "engine/core/errors.h"

#include <algorithm>
#include <cmath>

namespace GAS::Runtime {

AttributeValue::AttributeValue(float baseValue, Runtime::CalculateMode calculateMode,
                               Runtime::SupportedOperation supportedOperation, float minValue, float maxValue)
    : CalculateMode(calculateMode),
      SupportedOperation(supportedOperation),
      BaseValue(baseValue),
      CurrentValue(baseValue),
      MinValue(minValue),
      MaxValue(maxValue)
{
}

// Each operation's place in `GEOperation` is its bit number in `SupportedOperation`, so both enums
// must keep the same order. With Add and Override supported the set is 5: Multiply is operation 1,
// 5 >> 1 is 2, its lowest bit is 0, and the answer is false.
bool AttributeValue::IsSupportOperation(GEOperation operation) const
{
    // Comes before the shift, whose count has to be a valid bit number.
    if (operation < GEOperation::Add || operation > GEOperation::Divide)
        throw std::out_of_range("Unknown modifier operation.");
    return (static_cast<unsigned>(SupportedOperation) >> static_cast<unsigned>(operation) & 1u) != 0;
}

void AttributeValue::RequireOperation(GEOperation operation) const
{
    if (!IsSupportOperation(operation))
        throw Engine::InvalidOperationError("Unsupported operation.");
}

float ApplyOperation(float value, GEOperation operation, float magnitude)
{
    switch (operation) {
    case GEOperation::Add:
        return value + magnitude;
    case GEOperation::Multiply:
        return value * magnitude;
    case GEOperation::Override:
        return magnitude;
    case GEOperation::Minus:
        return value - magnitude;
    case GEOperation::Divide:
        return value / magnitude;
    }
    // Reached only by a number cast to the enum that matches no case.
    throw std::out_of_range("Unknown modifier operation.");
}

bool ApproximatelyEqual(float a, float b)
{
    // The tolerance grows with the larger value: near 1000000 it is about 1, so 1000000 and
    // 1000000.5 count as equal. The tiny floor below makes 0 equal to 0, as the strict comparison
    // would fail against a tolerance of 0.
    const float tolerance = 0.000001f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

} // namespace GAS::Runtime
