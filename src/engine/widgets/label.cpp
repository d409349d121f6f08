/*
 * Measures and draws a text through its text block. The setters change only the text or the style
 * and mark the rectangle dirty, since the natural size depends on both. The block gets the present
 * values in Block(), through which measuring, drawing and link lookup all go.
 */
#include "engine/widgets/label.h"

namespace Engine {

Label::Label()
{
    Color = DefaultInk;
    BlocksInput = false;
    _style.Size = 18;
}

void Label::SetText(std::string_view text)
{
    if (_text == text)
        return;
    _text = text;
    Box().MarkDirty();
}

void Label::SetFontSize(float size)
{
    if (std::exchange(_style.Size, size) != size)
        Box().MarkDirty();
}

void Label::SetRich(bool isRich)
{
    if (std::exchange(_style.Rich, isRich) != isRich)
        Box().MarkDirty();
}

std::vector<TextLink> Label::Links()
{
    return Block().Links(Box().LocalRect());
}

std::optional<TextLink> Label::LinkAt(Vec2 screenPoint)
{
    // The block works in the label's own space, so the point has to be converted first.
    return Block().LinkAt(Box().LocalRect(), Box().ScreenToLocal(screenPoint));
}

TextBlock& Label::Block()
{
    _block.Set(_text, _style);
    return _block;
}

// The spare part of a unit keeps rounding in the layout from wrapping the last character.
float Label::NaturalWidth()
{
    return _text.empty() ? 0 : Block().PreferredWidth() + 0.5f;
}

float Label::NaturalHeight(float width)
{
    // An empty label takes no room, not even the height of a line.
    return _text.empty() ? 0 : Block().PreferredHeight(width);
}

void Label::Draw(DrawList& list, const Rect& area, Engine::Color color)
{
    Block().Draw(list, area, Node().WorldTransform(), {color, OutlineColor, Outline});
}

} // namespace Engine
