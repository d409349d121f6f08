#pragma once

#include "engine/render/sprite.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"

namespace Engine {

struct PlacedCharacter {
    MarkedCharacter Mark;
    SpriteRef Picture;
    FontFace Font = FontFace::Bold;
    float Size = 0;
    float Advance = 0;
    Vec2 Pen{0}; ///< The left end of its baseline.

    /// The space that it takes on its line.
    Rect Cell() const;
};

/// Text broken into lines and aligned. The origin is the point of the box that the alignment names, so that the same
/// layout serves wherever the box is.
struct TextLayout {
    std::vector<PlacedCharacter> Characters;
    Vec2 Size{0};
    Vec2 End{0}; ///< Where the pen stands after the last character.
    int LineCount = 0;
    float Scale = 1; ///< Below 1 when the text has been shrunk.
};

/// The point of a box that an alignment names: (0, 0) is the bottom left corner and (1, 1) the top right.
Vec2 AnchorOf(TextAlign align);

/// Lays text out in lines no longer than `width`, if its style wraps, with every size multiplied by `scale`.
TextLayout LayOutText(const MarkedText& text, const TextStyle& style, float width, float scale = 1);

/// Lays text out as large as its style allows within a box.
TextLayout FitText(const MarkedText& text, const TextStyle& style, Vec2 box);

} // namespace Engine
