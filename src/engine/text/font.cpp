/*
 * Opens the installed Chinese fonts through FreeType and turns their characters into advances and
 * glyph images. `Get` keeps one lazily opened font for each face, and its constructor finds the
 * file and fills the FreeType handles in `State`. `Advance` works in the font's own units and
 * remembers each result, so it does not depend on any pixel size. `Rasterise` sets the size on the
 * shared face at each call, loads the outline, optionally grows it, and hands the rendered bitmap
 * to `ToImage`.
 */
#include "engine/text/font.h"

#include "engine/platform/font_finder.h"

#include <array>
#include <cstring>
#include <ft2build.h>
#include <stdexcept>
#include <unordered_map>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

namespace Engine {
namespace {

constexpr int SubPixels = 64;

/// Leaves a blank pixel all round, so that the glyph keeps soft edges when it is scaled.
GlyphImage ToImage(const FT_BitmapGlyphRec& glyph)
{
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    // The border moves the corner by one pixel each way: an 8 by 12 glyph at left 3, top 10
    // becomes 10 by 14 at left 2, top 11.
    GlyphImage image{Bitmap(width + 2, height + 2), glyph.left - 1, glyph.top + 1};
    for (int y = 0; y < height; ++y) {
        const unsigned char* coverage = glyph.bitmap.buffer + std::ptrdiff_t{y} * glyph.bitmap.pitch;
        for (int x = 0; x < width; ++x)
            std::memset(image.Pixels.At(x + 1, y + 1), coverage[x], Bitmap::Channels);
    }
    return image;
}

} // namespace

struct Font::State {
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    FT_Stroker Stroker = nullptr;
    std::unordered_map<char32_t, float> Advances;

    ~State()
    {
        // The stroker goes before the library it was made from. The face needs no call of its own,
        // since FreeType closes a library's open faces along with it.
        FT_Stroker_Done(Stroker);
        FT_Done_FreeType(Library);
    }
};

Font& Font::Get(FontFace face)
{
    // Fonts belong to the machine and hold nothing of a game, so they outlive any one application.
    static std::array<std::unique_ptr<Font>, 3> fonts;
    std::unique_ptr<Font>& font = fonts.at(static_cast<std::size_t>(face));
    // When the constructor throws, the slot stays empty, so the next call looks for a font again.
    if (!font)
        font.reset(new Font(face));
    return *font;
}

Font::Font(FontFace face) : _state(std::make_unique<State>())
{
    const char* family = face == FontFace::Serif ? "Noto Serif CJK SC" : "Noto Sans CJK SC";
    const std::optional<FontFile> file = FindChineseFont(family, face != FontFace::Regular);
    if (!file)
        throw std::runtime_error("no Chinese font is installed; install one, such as the package fonts-noto-cjk");

    if (FT_Init_FreeType(&_state->Library) || FT_Stroker_New(_state->Library, &_state->Stroker) ||
        FT_New_Face(_state->Library, file->Path.c_str(), file->Index, &_state->Face))
        throw std::runtime_error("the font " + file->Path + " cannot be read; install it again");
}

Font::~Font() = default;

float Font::Advance(char32_t code)
{
    // A code new to the map starts at 0 and is filled in below; later calls skip FreeType.
    const auto [entry, isNew] = _state->Advances.try_emplace(code);
    if (isNew) {
        FT_Fixed advance = 0;
        // Unscaled advances are in font units: 500 in a font of 1000 units per em becomes 0.5.
        FT_Get_Advance(_state->Face, FT_Get_Char_Index(_state->Face, code), FT_LOAD_NO_SCALE, &advance);
        entry->second = static_cast<float>(advance) / static_cast<float>(_state->Face->units_per_EM);
    }
    return entry->second;
}

GlyphImage Font::Rasterise(char32_t code, int pixelSize, float outline)
{
    FT_Face face = _state->Face;
    FT_Glyph glyph = nullptr;
    GlyphImage image{Bitmap(1, 1)};
    // The stroker needs an outline, so bitmaps embedded in the font are refused. On failure no
    // glyph is held yet, and the 1 by 1 image is returned.
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) || FT_Load_Char(face, code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &glyph))
        return image;

    if (outline > 0) {
        FT_Stroker_Set(_state->Stroker, static_cast<FT_Fixed>(outline * SubPixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Only the outer border is kept, filled, in place of the glyph that went in.
        FT_Glyph_StrokeBorder(&glyph, _state->Stroker, false, true);
    }
    // Success replaces the glyph with its bitmap and frees the outline; failure leaves the
    // outline. Either way one glyph remains to be freed.
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true))
        image = ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return image;
}

} // namespace Engine
