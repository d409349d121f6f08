/*
 * Cuts, joins and converts UTF-8 text, and makes type names readable. Replacing is a split
 * followed by a join. `ToUtf16` reads through `TakeCodePoint`, whose checks leave it only valid
 * code points, and `TypeName` shortens what `FullTypeName` returns.
 */
#include "engine/core/strings.h"

#include <cxxabi.h>

#include <bit>
#include <cstdlib>
#include <memory>

namespace Engine {

std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator is never searched for, so the text stays whole. "a,,b" split at "," gives
    // "a", "" and "b".
    for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != pieces.data())
            text += separator;
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // Inserted text is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
    return Join(Split(text, from), to);
}

// The result points into the caller's characters, which must outlive it.
std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A failure consumes one byte only, so the next call starts at the byte after it and a loop over
// the text still ends.
char32_t TakeCodePoint(std::string_view& text)
{
    constexpr char32_t replacement = 0xfffd;
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xe2 is 11100010, so three bytes. A single one marks a
    // continuation byte, which cannot begin a character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || text.size() < length - 1)
        return replacement;

    char32_t code = lead & (0x7fU >> length);
    for (std::size_t i = 0; i + 1 < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xc0U) != 0x80)
            return replacement;
        code = code << 6U | (next & 0x3fU);
    }
    // Rejects overlong forms, such as 0xc0 0x80 for 0, values past the end of Unicode and
    // surrogates.
    if (code < smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return replacement;
    text.remove_prefix(length - 1);
    return code;
}

void AppendUtf8(std::string& text, char32_t codePoint)
{
    constexpr unsigned leads[] = {0, 0xc0, 0xe0, 0xf0};
    // The number of bytes after the lead: U+20AC needs 2 and becomes 0xe2 0x82 0xac.
    const int tail = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    text += static_cast<char>(leads[tail] | codePoint >> (6 * tail));
    for (int i = tail - 1; i >= 0; --i)
        text += static_cast<char>(0x80U | (codePoint >> (6 * i) & 0x3fU));
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    while (!text.empty()) {
        const char32_t code = TakeCodePoint(text);
        if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 gives 0xd83d and 0xde00. The second unit needs no subtraction, as 0x10000
            // has none of the low ten bits.
            units += static_cast<char16_t>(0xd800 + ((code - 0x10000) >> 10U));
            units += static_cast<char16_t>(0xdc00 + (code & 0x3ffU));
        }
    }
    return units;
}

std::string FullTypeName(const std::type_info& type)
{
    // The buffer comes from `malloc`, hence `free`, and is null when the name cannot be demangled.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return ReplaceAll(name ? name.get() : type.name(), "::", ".");
}

std::string TypeName(const std::type_info& type)
{
    const std::string name = FullTypeName(type);
    // Searches back from the first '<', so points inside template arguments do not count:
    // "Engine.Box<Game.Item>" gives "Box<Game.Item>".
    const std::size_t point = name.rfind('.', name.find('<'));
    return point == std::string::npos ? name : name.substr(point + 1);
}

} // namespace Engine
