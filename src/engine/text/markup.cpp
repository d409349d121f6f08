/*
 * Turns rich text into a flat list of characters, each carrying the tint, size, rise, underline,
 * boldness and link in force where it stood. `Parse` walks the source once: a recognised tag
 * changes the parser's state or appends a character, and everything else is decoded as text.
 * Colours, sizes and rises nest on stacks whose last entry applies, while underline, bold and link
 * are single values that a closing tag resets. Literal text takes the same path with tags switched
 * off, so offsets and control characters are treated alike.
 */
#include "engine/text/markup.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr char32_t ObjectMark = 0xFFFC;
constexpr std::size_t LongestTag = 256;
constexpr float LongestUnits = 512;
constexpr float LongestEms = 16;

std::string_view Unquote(std::string_view value)
{
    const bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<TextLength> ParseLength(std::string_view value)
{
    float number = 0;
    // This refuses a leading plus sign or space, but accepts "inf" and "nan", hence the check for
    // a finite number.
    const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
    if (error != std::errc() || !std::isfinite(number))
        return std::nullopt;

    const std::string_view unit(end, value.end());
    if (unit.empty() || unit == "px")
        return TextLength{std::clamp(number, -LongestUnits, LongestUnits), 0};
    // Percentages are ems in hundredths: "150%" gives 1.5 ems, and "5000%" is held to 16.
    if (unit == "em" || unit == "%")
        return TextLength{0, std::clamp(unit == "%" ? number / 100 : number, -LongestEms, LongestEms)};
    return std::nullopt;
}

template <class T>
bool Push(std::vector<T>& open, const std::optional<T>& value)
{
    if (value)
        open.push_back(*value);
    return value.has_value();
}

/// A closing tag with nothing to close is swallowed.
template <class T>
bool Pop(std::vector<T>& open)
{
    if (!open.empty())
        open.pop_back();
    return true;
}

class Parser {
public:
    // Serves one call for each parser, as the result is moved out and the tag state is not reset.
    MarkedText Parse(std::string_view text, bool tags)
    {
        for (std::string_view rest = text; !rest.empty();) {
            // Taken before anything is consumed, so the character made by `<br>` or a sprite
            // points at the tag's opening bracket.
            _offset = text.size() - rest.size();
            if (tags && rest.front() == '<') {
                // The search stops after `LongestTag` bytes, so a distant bracket closes nothing.
                // In "a < b <u>x" the first try sees " b <u", which is no tag; that bracket
                // becomes text and `<u>` is still found later.
                const std::size_t length = rest.substr(1, LongestTag).find('>');
                if (length != std::string_view::npos && Apply(rest.substr(1, length))) {
                    // Counts both brackets: `<b>` has length 1 and takes 3 bytes.
                    rest.remove_prefix(length + 2);
                    continue;
                }
            }
            const char32_t code = TakeCodePoint(rest);
            // A tab becomes a space, and other control characters except the newline are dropped,
            // so "\r\n" leaves one newline.
            if (code == U'\t')
                Append(U' ');
            else if (code >= U' ' || code == U'\n')
                Append(code);
        }
        return std::move(_result);
    }

private:
    MarkedCharacter& Append(char32_t code)
    {
        MarkedCharacter& character = _result.Characters.emplace_back();
        character.Code = code;
        character.Offset = _offset;
        character.Underline = _underline;
        character.Bold = _bold;
        character.Link = _link;
        if (!_tints.empty())
            character.Tint = _tints.back();
        if (!_sizes.empty())
            character.Size = _sizes.back();
        if (!_rises.empty())
            character.Rise = _rises.back();
        return character;
    }

    /// False when the text between the brackets is no tag.
    bool Apply(std::string_view tag)
    {
        // Within `<noparse>` only its own closing tag is consumed; any other tag returns false and
        // is shown.
        if (_verbatim) {
            _verbatim = tag != "/noparse";
            return !_verbatim;
        }
        const std::size_t equals = tag.find('=');
        return equals == std::string_view::npos ? ApplyBare(tag)
                                                : ApplyValue(tag.substr(0, equals), Unquote(tag.substr(equals + 1)));
    }

    bool ApplyBare(std::string_view name)
    {
        if (name == "/color")
            return Pop(_tints);
        if (name == "/size")
            return Pop(_sizes);
        if (name == "/voffset")
            return Pop(_rises);

        if (name == "br")
            Append(U'\n');
        else if (name == "u" || name == "/u")
            _underline = name == "u";
        else if (name == "b" || name == "/b")
            _bold = name == "b";
        else if (name == "/link")
            _link = -1;
        else if (name == "noparse")
            _verbatim = true;
        else
            return false;
        return true;
    }

    bool ApplyValue(std::string_view name, std::string_view value)
    {
        if (name == "color")
            return Push(_tints, Color::Parse(value));
        // A size may not be negative, though a rise may. The refused tag stays visible as text.
        if (name == "size")
            return !value.starts_with('-') && Push(_sizes, ParseLength(value));
        if (name == "voffset")
            return Push(_rises, ParseLength(value));

        if (name == "link") {
            // Each opening tag gets a new index, even for an id used before, so two links side by
            // side remain distinct.
            _link = static_cast<int>(_result.Links.size());
            _result.Links.emplace_back(value);
        } else if (name == "sprite name") {
            Append(ObjectMark).Sprite = static_cast<int>(_result.Sprites.size());
            _result.Sprites.emplace_back(value);
        } else {
            return false;
        }
        return true;
    }

    MarkedText _result;
    std::size_t _offset = 0;
    std::vector<Color> _tints;
    std::vector<TextLength> _sizes;
    std::vector<TextLength> _rises;
    bool _underline = false;
    bool _bold = false;
    bool _verbatim = false;
    int _link = -1;
};

} // namespace

MarkedText ParseMarkup(std::string_view text)
{
    return Parser().Parse(text, true);
}

MarkedText ParseLiteral(std::string_view text)
{
    return Parser().Parse(text, false);
}

std::string EscapeMarkup(std::string_view text)
{
    // For "<" the parser enters verbatim mode, reads "</noparse" after the bracket, which is not
    // the closing tag, and shows the bracket. The real closing tag then ends the mode.
    return ReplaceAll(text, "<", "<noparse><</noparse>");
}

} // namespace Engine
