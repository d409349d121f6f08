/*
 * Keeps one text with its parsed characters and answers questions about size, drawing, links and
 * carets from cached layouts. `Set` parses and drops the caches; the other methods lay the text
 * out again only when a cache is missing or its width or box no longer matches. Layout positions
 * are relative to the alignment anchor, so `Origin` converts between them and the owner's space.
 * The preferred measures use their own unshrunk layouts and leave the one for the box alone.
 */
#include "engine/text/text_block.h"

#include "engine/text/text_painter.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();

Rect Moved(const Rect& rect, Vec2 by)
{
    return {rect.Min + by, rect.Max + by};
}

} // namespace

bool TextBlock::Set(std::string_view text, const TextStyle& style)
{
    // Before the first call the members describe an empty text in the default style, so setting
    // exactly that is no change.
    if (text == _text && style == _style)
        return false;
    _text = text;
    _style = style;
    _marked = style.Rich ? ParseMarkup(_text) : ParseLiteral(_text);
    _layout.reset();
    _preferredWidth.reset();
    _preferredHeight.reset();
    return true;
}

float TextBlock::PreferredWidth()
{
    if (!_preferredWidth) {
        // Without a limit only newlines end a line, so this is the width of the widest line.
        _preferredWidth = LayOutText(_marked, _style, Unbounded).Size.x;
        ++_layoutCount;
    }
    return *_preferredWidth;
}

float TextBlock::PreferredHeight(float width)
{
    // Only the last width is remembered; asking for two widths in turn lays the text out each
    // time.
    if (!_preferredHeight || width != _preferredHeightWidth) {
        // An empty text has no height here, although its layout holds one empty line.
        _preferredHeight = _marked.Characters.empty() ? 0 : LayOutText(_marked, _style, width).Size.y;
        _preferredHeightWidth = width;
        ++_layoutCount;
    }
    return *_preferredHeight;
}

const TextLayout& TextBlock::Layout(Vec2 boxSize)
{
    // A box that only moves changes its size in the last digits.
    constexpr float sameSize = 0.004f;
    const Vec2 change = glm::abs(boxSize - _layoutBox);
    // Compared with the box last laid out, not the last one asked for, so small drifts add up:
    // from 100, a width of 100.003 keeps the layout and 100.006 renews it.
    if (!_layout || change.x > sameSize || change.y > sameSize) {
        _layout = FitText(_marked, _style, boxSize);
        _layoutBox = boxSize;
        ++_layoutCount;
    }
    return *_layout;
}

void TextBlock::Draw(DrawList& list, const Rect& box, const Affine& transform, const TextPaint& paint)
{
    if (!_marked.Characters.empty() && paint.Fill.A > 0)
        PaintText(list, Layout(box.Size()), transform * Affine{.Origin = Origin(box)}, paint);
}

std::vector<TextLink> TextBlock::Links(const Rect& box)
{
    std::vector<TextLink> links;
    int previous = -1;
    for (const PlacedCharacter& character : Layout(box.Size()).Characters) {
        const int link = character.Mark.Link;
        if (link < 0)
            continue;
        const Rect cell = Moved(character.Cell(), Origin(box));
        // Characters of one link are adjacent and indices are never reused, so a changed index
        // starts a new entry. A link without characters gets none.
        if (link != previous)
            links.push_back({_marked.Links[link], cell});
        Rect& bounds = links.back().Bounds;
        bounds = {glm::min(bounds.Min, cell.Min), glm::max(bounds.Max, cell.Max)};
        previous = link;
    }
    return links;
}

std::optional<TextLink> TextBlock::LinkAt(const Rect& box, Vec2 point)
{
    // The bounds of a link that wraps take in other text too, so the characters themselves are tested.
    int previous = -1;
    int count = 0;
    for (const PlacedCharacter& character : Layout(box.Size()).Characters) {
        if (character.Mark.Link < 0)
            continue;
        // Counts entries as `Links` makes them, since the link index may differ: if link 0 is
        // empty, a hit on link 1 has count 1 and takes entry 0.
        count += character.Mark.Link != previous ? 1 : 0;
        previous = character.Mark.Link;
        if (character.Cell().Contains(point - Origin(box)))
            return Links(box)[count - 1];
    }
    return std::nullopt;
}

Rect TextBlock::CaretAt(const Rect& box, std::size_t offset)
{
    const TextLayout& layout = Layout(box.Size());
    // An offset inside a tag or a character moves on to the next character: in "<b>x", offsets 0
    // to 3 all put the caret before the x.
    const auto next = std::ranges::find_if(
        layout.Characters, [offset](const PlacedCharacter& character) { return character.Mark.Offset >= offset; });
    const bool atEnd = next == layout.Characters.end();

    PlacedCharacter caret;
    caret.Pen = atEnd ? layout.End : next->Pen;
    caret.Size = atEnd ? _style.Size * layout.Scale : next->Size;
    return Moved(caret.Cell(), Origin(box));
}

std::size_t TextBlock::OffsetAt(const Rect& box, Vec2 point)
{
    // The nearest line first, then the nearest place on it.
    const auto distanceTo = [&](std::size_t offset) {
        const Rect caret = CaretAt(box, offset);
        // Pairs compare their first part first. The vertical distance is 0 within the caret's
        // height, so the horizontal one decides along a line.
        return std::pair(std::max({caret.Min.y - point.y, point.y - caret.Max.y, 0.0f}),
                         std::abs(caret.Min.x - point.x));
    };
    std::vector<std::size_t> offsets;
    for (const MarkedCharacter& character : _marked.Characters)
        offsets.push_back(character.Offset);
    // The end of the text is a candidate too, for a caret after the last character.
    offsets.push_back(_text.size());
    return std::ranges::min(offsets, {}, distanceTo);
}

Vec2 TextBlock::Origin(const Rect& box) const
{
    // A box from (10, 20) of size (100, 40) has its origin at (60, 40) when centred.
    return box.Min + box.Size() * AnchorOf(_style.Align);
}

} // namespace Engine
