#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The text operations beneath the markup of descriptions.
namespace Velmor::Tools::StringTool {

using Replacer = std::function<std::string(std::string_view inner)>;

/// Replaces each token by what `replaceFunc` makes of its trimmed inner text. `delimiters` holds ASCII pairs (start1,
/// end1, start2, ...), each scanned for once and in turn. An inner text holds no character of its end delimiter, so
/// tokens do not nest. Throws `ArgumentError` unless the delimiters come in pairs.
std::string ReplaceAnyFormat(std::string_view input, const Replacer& replaceFunc,
                             const std::vector<std::string_view>& delimiters);

/// Drops the line breaks that a description (Des) has only for its author's sake; the real ones are "<br>".
std::string ToDesStart(std::string_view input);

} // namespace Velmor::Tools::StringTool
