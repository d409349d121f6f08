#pragma once

#include "engine/core/describe.h"
#include "engine/core/math.h"

namespace Engine {

enum class FontFace { Bold, Regular, Serif };
DESCRIBE_ENUM(FontFace, Bold, Regular, Serif)

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
DESCRIBE_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// All that decides where the characters of a text go.
struct TextStyle {
    float Size = 20;

    /// Above 0, text that overflows its box shrinks, but no further than to this size.
    float MinSize = 0;

    FontFace Font = FontFace::Bold;
    TextAlign Align = TextAlign::Center;
    float LineSpacing = 1;
    bool Wrap = true;

    /// Off for outside text, whose tags are then shown as they stand.
    bool Rich = true;

    bool operator==(const TextStyle&) const = default;
};

/// How text is coloured. The alpha of `Fill` also fades coloured spans, inline sprites and the outline.
struct TextPaint {
    Color Fill = Color::White;
    Color Outline = Color::Black;
    float OutlineWidth = 0;
};

} // namespace Engine
