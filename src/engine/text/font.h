#pragma once

#include "engine/render/bitmap.h"
#include "engine/text/text_style.h"

#include <memory>

namespace Engine {

/// A glyph in white, and where its top left corner lies from the pen, in pixels with y up.
struct GlyphImage {
    Bitmap Pixels;
    int Left = 0;
    int Top = 0;
};

/// One of the system's Chinese fonts. It needs no window, so headless runs measure text exactly as the game does.
class Font {
public:
    /// Opens the font on first use. Throws, saying what to install, when the system has no Chinese font.
    static Font& Get(FontFace face);

    ~Font();

    /// How far the pen moves, for a font size of 1. A character that the font lacks is shown as a box.
    float Advance(char32_t code);

    /// With `outline` above 0, the glyph grown by that many pixels on every side.
    GlyphImage Rasterise(char32_t code, int pixelSize, float outline);

private:
    explicit Font(FontFace face);

    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Engine
