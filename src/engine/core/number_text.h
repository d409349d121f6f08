#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as text and back, without the locale.
namespace Engine {

/// The game's usual form: at most seven significant digits, whole numbers without a point ("15", "0.3", "1E+07").
std::string FloatText(float value);
/// The shortest text that reads back as the same value.
std::string RoundTripText(float value);
std::string RoundTripText(double value);
/// Exactly `decimals` decimals, halves away from zero ("F2").
std::string FixedText(float value, int decimals);
/// At most `decimals` decimals, trailing zeros dropped ("0.##").
std::string TrimmedText(float value, int decimals = 2);
/// "True" or "False".
std::string_view BoolText(bool value);

/// Blanks around the number and a sign are allowed; anything else, "1.5" as an integer included, is no number.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

/// These throw `FormatError`.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

} // namespace Engine
