/*
 * Places marked characters in lines and, when asked, shrinks the text until it fits a box.
 * `LayOutText` first measures each character at the given scale, then `BreakLines` cuts the row
 * into spans using the break opportunities from the line break library. The spans point into the
 * layout's own characters, so placing a line writes the final pens directly, and that vector must
 * not grow meanwhile. `FitText` repeats the whole process at smaller scales, because a smaller
 * size can wrap differently.
 */
#include "engine/text/text_layout.h"

#include "engine/text/font.h"

#include <algorithm>
#include <linebreak.h>
#include <span>

namespace Engine {
namespace {

// In ems. They centre a Chinese character on its line, which the fonts' own, much taller, measures do not.
constexpr float Ascent = 1.005f;
constexpr float Descent = 0.245f;

/// Keeps a box that was sized to fit its text from wrapping it over a rounding error.
constexpr float Slack = 0.01f;

using Line = std::span<PlacedCharacter>;

// Blanks may hang over the end of a line: they never force a wrap, and `VisibleWidth` ignores them
// there.
bool IsBlank(const PlacedCharacter& character)
{
    return character.Mark.Code == U' ' || character.Mark.Code == U'\n';
}

PlacedCharacter Measure(const MarkedCharacter& mark, const MarkedText& text, const TextStyle& style, float scale)
{
    PlacedCharacter character;
    character.Mark = mark;
    // Bold changes only the regular face; serif text keeps its face.
    character.Font = mark.Bold && style.Font == FontFace::Regular ? FontFace::Bold : style.Font;
    character.Size = mark.Size.Resolve(style.Size) * scale;
    // The character's size already includes the scale, so only the units are scaled here. With
    // style size 20, scale 0.5 and a size of 150%, the character is 15 and a rise of 0.2em is 3.
    character.Pen.y = mark.Rise.Units * scale + mark.Rise.Ems * character.Size;
    if (mark.Sprite >= 0) {
        character.Picture = FindSprite("Icon/" + text.Sprites[mark.Sprite]);
        if (character.Picture) {
            const Vec2 size = character.Picture->Size();
            // The picture is as tall as a line of its size and keeps its proportions: 64 by 32
            // pixels at size 20 give 20 * 1.25 * 2 = 50.
            character.Advance = character.Size * (Ascent + Descent) * size.x / size.y;
        }
    } else if (mark.Code != U'\n') {
        character.Advance = Font::Get(character.Font).Advance(mark.Code) * character.Size;
    }
    return character;
}

/// For each character, whether a line may end after it.
std::vector<char> BreakOpportunities(const MarkedText& text)
{
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::vector<utf32_t> codes;
    // An inline sprite breaks like a Chinese character, so that punctuation stays behind it.
    for (const MarkedCharacter& character : text.Characters)
        codes.push_back(character.Sprite >= 0 ? U'图' : character.Code);

    std::vector<char> breaks(codes.size());
    if (!codes.empty())
        set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
    for (std::size_t index = 0; index < breaks.size(); ++index) {
        const auto isDigit = [&](std::size_t at) { return codes[at] >= U'0' && codes[at] <= U'9'; };
        const bool iconAndAmount = text.Characters[index].Sprite >= 0 && index + 1 < codes.size() && isDigit(index + 1);
        // A forced break counts merely as allowed, since `BreakLines` ends lines at newlines
        // itself. An icon followed by a digit stays with it.
        breaks[index] = static_cast<char>(breaks[index] <= LINEBREAK_ALLOWBREAK && !iconAndAmount);
    }
    return breaks;
}

// Fills each line greedily. With advances of 10 and a width of 35, "ab cd" overflows at the c; the
// line returns to the break after the space, and "cd" is measured afresh on the next.
std::vector<Line> BreakLines(Line characters, const std::vector<char>& mayBreakAfter, float width)
{
    std::vector<Line> lines;
    for (std::size_t start = 0; start < characters.size();) {
        std::size_t end = start;
        std::size_t lastBreak = start;
        float used = 0;
        while (end < characters.size()) {
            const PlacedCharacter& character = characters[end];
            used += character.Advance;
            // The first character is taken even when it is too wide, so every line advances and
            // the loop ends.
            if (used > width + Slack && end > start && !IsBlank(character)) {
                // A word longer than the line is cut where the line ends.
                end = lastBreak > start ? lastBreak : end;
                break;
            }
            if (mayBreakAfter[end++])
                lastBreak = end;
            if (character.Mark.Code == U'\n')
                break;
        }
        lines.push_back(characters.subspan(start, end - start));
        start = end;
    }
    // Empty text still gets one line, which gives the layout a height and a place for the caret.
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

float VisibleWidth(Line line)
{
    while (!line.empty() && IsBlank(line.back()))
        line = line.first(line.size() - 1);
    float width = 0;
    for (const PlacedCharacter& character : line)
        width += character.Advance;
    return width;
}

} // namespace

Rect PlacedCharacter::Cell() const
{
    return {{Pen.x, Pen.y - Descent * Size}, {Pen.x + Advance, Pen.y + Ascent * Size}};
}

Vec2 AnchorOf(TextAlign align)
{
    const int index = static_cast<int>(align);
    // Relies on the order of the enumeration: three columns from left to right, rows from top to
    // bottom. Index 2 gives (1, 1) and index 7 gives (0.5, 0).
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

TextLayout LayOutText(const MarkedText& text, const TextStyle& style, float width, float scale)
{
    TextLayout layout;
    layout.Scale = scale;
    layout.Characters.reserve(text.Characters.size());
    for (const MarkedCharacter& mark : text.Characters)
        layout.Characters.push_back(Measure(mark, text, style, scale));

    const Vec2 anchor = AnchorOf(style.Align);
    const float limit = style.Wrap ? width : std::numeric_limits<float>::infinity();
    for (const Line line : BreakLines(layout.Characters, BreakOpportunities(text), limit)) {
        // The largest character sets the height of its line; an empty line takes the style's size.
        const float size = line.empty() ? style.Size * scale : std::ranges::max(line, {}, &PlacedCharacter::Size).Size;
        if (layout.LineCount++ > 0)
            layout.Size.y += (style.LineSpacing - 1) * (Ascent + Descent) * size;

        const float lineWidth = VisibleWidth(line);
        layout.End = {-lineWidth * anchor.x, -layout.Size.y - Ascent * size};
        for (PlacedCharacter& character : line) {
            // Added rather than assigned, because the pen already holds the character's rise.
            character.Pen += layout.End;
            layout.End.x += character.Advance;
        }
        layout.Size = {std::max(layout.Size.x, lineWidth), layout.Size.y + (Ascent + Descent) * size};
    }

    // Lines were stacked down from 0, and only now is the full height known. A height of 50 moves
    // up by 0 when aligned to the top, 25 in the middle and 50 at the bottom.
    const float top = layout.Size.y * (1 - anchor.y);
    for (PlacedCharacter& character : layout.Characters)
        character.Pen.y += top;
    layout.End.y += top;
    return layout;
}

TextLayout FitText(const MarkedText& text, const TextStyle& style, Vec2 box)
{
    TextLayout layout = LayOutText(text, style, box.x);
    // A minimum of 0 or less turns shrinking off.
    if (style.MinSize <= 0)
        return layout;

    const auto overflows = [&] { return layout.Size.x > box.x + Slack || layout.Size.y > box.y + Slack; };
    for (float size = style.Size; size > style.MinSize && overflows();) {
        // Goes down by one unit and ends exactly on the minimum: from 20 with a minimum of 17.5 it
        // tries 19, 18 and 17.5. Text that still overflows then is returned as it is.
        size = std::max(size - 1, style.MinSize);
        layout = LayOutText(text, style, box.x, size / style.Size);
    }
    return layout;
}

} // namespace Engine
