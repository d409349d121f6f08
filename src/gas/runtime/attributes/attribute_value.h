#pragma once

#include "engine/core/describe.h"

#include <cstdint>
#include <limits>

namespace GAS::Runtime {

/// How an attribute's modifiers make its current value.
enum class CalculateMode { Stacking, MinValueOnly, MaxValueOnly };
DESCRIBE_ENUM(CalculateMode, Stacking, MinValueOnly, MaxValueOnly)

/// What a modifier does with its magnitude.
enum class GEOperation { Add, Multiply, Override, Minus, Divide };
DESCRIBE_ENUM(GEOperation, Add, Multiply, Override, Minus, Divide)

/// A set of `GEOperation`s, one bit each.
enum class SupportedOperation : std::uint8_t {
    None = 0,
    Add = 1,
    Multiply = 2,
    Override = 4,
    Minus = 8,
    Divide = 16,
    All = 31,
};

constexpr SupportedOperation operator|(SupportedOperation a, SupportedOperation b)
{
    return static_cast<SupportedOperation>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// The bound of an attribute that has none.
inline constexpr float Unbounded = std::numeric_limits<float>::max();

/// The numbers and rules of one attribute.
struct AttributeValue {
    Runtime::CalculateMode CalculateMode;
    Runtime::SupportedOperation SupportedOperation;
    float BaseValue;
    float CurrentValue;
    float MinValue;
    float MaxValue;

    explicit AttributeValue(float baseValue, Runtime::CalculateMode calculateMode = Runtime::CalculateMode::Stacking,
                            Runtime::SupportedOperation supportedOperation = Runtime::SupportedOperation::All,
                            float minValue = -Unbounded, float maxValue = Unbounded);

    bool IsSupportOperation(GEOperation operation) const;
    /// Throws unless the operation is supported.
    void RequireOperation(GEOperation operation) const;
};

/// Folds one modifier's magnitude into a value. Division by zero is no error.
float ApplyOperation(float value, GEOperation operation, float magnitude);

/// Whether two values are too close for the change between them to be reported.
bool ApproximatelyEqual(float a, float b);

} // namespace GAS::Runtime
