#pragma once

#include "engine/text/text_layout.h"

namespace Engine {

class DrawList;

struct TextLink {
    std::string Id;
    Rect Bounds; ///< The smallest rectangle that holds all its characters.
};

/// A text with its layout, which is worked out when needed and kept until the text, the style or the size of the box
/// changes. Labels and world text are built on it. Boxes and points are in the owner's local space, y up.
class TextBlock {
public:
    /// Costs one comparison when nothing has changed, so it may be called every frame. True if something had.
    bool Set(std::string_view text, const TextStyle& style);

    /// The width without wrapping, and the height when wrapped to a width; both before any shrinking.
    float PreferredWidth();
    float PreferredHeight(float width);

    void Draw(DrawList& list, const Rect& box, const Affine& transform, const TextPaint& paint);

    std::vector<TextLink> Links(const Rect& box);
    std::optional<TextLink> LinkAt(const Rect& box, Vec2 point);

    /// The caret before the character that starts at a byte offset, as a rectangle without width.
    Rect CaretAt(const Rect& box, std::size_t offset);

    /// The byte offset whose caret is nearest to a point.
    std::size_t OffsetAt(const Rect& box, Vec2 point);

    const TextLayout& Layout(Vec2 boxSize);

    /// How often the text has been laid out.
    int LayoutCount() const { return _layoutCount; }

private:
    Vec2 Origin(const Rect& box) const;

    std::string _text;
    TextStyle _style;
    MarkedText _marked;

    std::optional<TextLayout> _layout;
    Vec2 _layoutBox{0};
    std::optional<float> _preferredWidth;
    std::optional<float> _preferredHeight;
    float _preferredHeightWidth = 0;
    int _layoutCount = 0;
};

} // namespace Engine
