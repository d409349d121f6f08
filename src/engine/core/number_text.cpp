/*
 * Turns numbers into text and back. The public parsers share one template that answers nullopt on
 * failure, and the throwing ones wrap those. Fixed-decimal text uses the parser too, since it
 * rounds by formatting to seven digits and reading them back.
 */
#include "engine/core/number_text.h"

#include "engine/core/errors.h"
#include "engine/core/portable_math.h"
#include "engine/core/strings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text)
{
    text = Trim(text);
    // from_chars takes a minus but no plus, so the plus is dropped here. "+-5" keeps it and fails,
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Overflow, leftover characters and empty text all fail; the finite check also refuses "inf"
    // and "nan", which from_chars accepts for floating types.
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}

} // namespace

std::string FloatText(float value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string RoundTripText(float value)
{
    return fmt::format("{}", value);
}

std::string RoundTripText(double value)
{
    return fmt::format("{}", value);
}

std::string FixedText(float value, int decimals)
{
    if (!std::isfinite(value))
        return FloatText(value);
    // Round the seven digits that a reader sees, not the binary value: 1.005 is a half.
    const double scaled = TryParseDouble(fmt::format("{:.6e}", value * PowerOfTen(decimals))).value_or(0);
    // For 1.005f and 2 decimals the product is about 100.4999995 and its text 1.005000e+02, so
    // 100.5 rounds to 101 and the result is "1.01".
    const double rounded = std::round(scaled);
    // -0.001 at 2 decimals rounds to minus zero, which is replaced here so that "-0.00" never
    // appears.
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded / PowerOfTen(decimals), decimals);
}

std::string TrimmedText(float value, int decimals)
{
    std::string text = FixedText(value, decimals);
    // Without a point the zeros belong to the number: "100" must not become "1".
    if (Contains(text, ".")) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.'))
            text.pop_back();
    }
    return text;
}

std::string_view BoolText(bool value)
{
    return value ? "True" : "False";
}

std::optional<int> TryParseInt(std::string_view text)
{
    return TryParse<int>(text);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text)
{
    return TryParse<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text)
{
    return TryParse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text)
{
    return TryParse<double>(text);
}

int ParseInt(std::string_view text)
{
    if (const auto value = TryParseInt(text))
        return *value;
    throw FormatError(fmt::format("'{}' is not a whole number", text));
}

float ParseFloat(std::string_view text)
{
    if (const auto value = TryParseFloat(text))
        return *value;
    throw FormatError(fmt::format("'{}' is not a number", text));
}

} // namespace Engine
