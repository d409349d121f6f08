/*
 * Turns a finished layout into draw calls: glyphs go out as texture patches, inline pictures as
 * sprites and underlines as filled rectangles. A painter made for each call first works out the
 * scale from layout units to screen pixels and the size at which to rasterise. Glyphs then come
 * from the draw list's texture cache and are rasterised only when it lacks them. Outlines are
 * glyphs of their own, drawn in a first pass beneath the fills.
 */
#include "engine/text/text_painter.h"

#include "engine/render/draw_list.h"
#include "engine/text/font.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float LargestGlyph = 200;
constexpr float OutlineSteps = 4; ///< To the pixel.
constexpr float UnderlineDepth = 0.16f;
constexpr float UnderlineThickness = 0.07f;

class Painter {
public:
    Painter(DrawList& list, const Affine& transform)
        : _list(list), _toScreen(list.ViewToScreen() * transform), _scale(glm::length(_toScreen.Y))
    {
        // Text that grows or shrinks goes through only a few rasterised sizes, a square root of two apart.
        const float viewScale = glm::length(list.ViewToScreen().Y);
        // The ratio to the view's scale is rounded up to the next half power of two, so glyphs are
        // shrunk rather than enlarged. At a view scale of 2 and a total scale of 3 the ratio is
        // 1.5, which goes up to 2 and gives a raster scale of 4. The 0.01 keeps a ratio of 1 with
        // a rounding error from going up a step.
        _rasterScale = viewScale * std::exp2(std::ceil(2 * std::log2(_scale / viewScale) - 0.01f) / 2);

        const auto matches = [this](Vec2 axis, Vec2 direction) {
            return glm::distance(axis, direction * _rasterScale) < 0.001f * _rasterScale;
        };
        // True only without rotation, mirroring or stretching and when the screen scale is the
        // raster scale itself, so that one glyph pixel covers one screen pixel.
        _upright = matches(_toScreen.X, {1, 0}) && matches(_toScreen.Y, {0, 1});
    }

    bool Sees(const Rect& area) const { return _scale > 0 && _list.IsVisible(area, _toScreen); }

    void DrawGlyph(const PlacedCharacter& character, float outline, Color tint)
    {
        // Spaces, control codes and inline sprites have no glyph. The cell is widened by the
        // outline, since that may reach into view when the character does not.
        const Rect cell = character.Cell();
        if (character.Mark.Sprite >= 0 || character.Mark.Code <= U' ' ||
            !Sees({cell.Min - outline, cell.Max + outline}))
            return;

        const float wanted = character.Size * _rasterScale;
        // Beyond the cap the glyph is stretched instead: size 150 at a raster scale of 2 wants 300
        // pixels, gets 200, and is drawn at 0.75 units to the pixel.
        const float pixels = std::clamp(std::round(wanted), 1.0f, LargestGlyph);
        const TexturePatch& patch = Glyph(character, static_cast<int>(pixels), outline * pixels / character.Size);

        // Pixel for pixel where that is possible, which keeps small Chinese characters legible.
        const Affine place = _upright && wanted <= LargestGlyph
                                 ? Affine{.Origin = glm::floor(_toScreen.Point(character.Pen) + 0.51f)}
                                 : _toScreen * Affine::From(character.Pen, 0, Vec2(character.Size / pixels));
        _list.DrawPatch(patch.Texture, patch.Uv, patch.Extent, place, tint);
    }

    /// At least one pixel thick, so that it never falls between two rows.
    Rect Underline(const PlacedCharacter& character) const
    {
        // Rounded in screen pixels, then taken back to layout units: size 20 at scale 2 gives 2.8,
        // hence 3 pixels or 1.5 units.
        const float thickness = std::max(1.0f, std::round(UnderlineThickness * character.Size * _scale)) / _scale;
        const float top = character.Pen.y - UnderlineDepth * character.Size;
        return {{character.Pen.x, top - thickness}, {character.Pen.x + character.Advance, top}};
    }

private:
    const TexturePatch& Glyph(const PlacedCharacter& character, int pixelSize, float outlinePixels)
    {
        // Rounding up to quarter pixels lets similar outlines share a glyph: 2.1 pixels become 9
        // steps, or 2.25. The cap keeps the count within its eight bits of the key.
        const float steps = std::min(std::ceil(outlinePixels * OutlineSteps), 255.0f);
        // The code takes the low 32 bits, then come eight for the pixel size, eight for the
        // outline steps, and the font from bit 48. `LargestGlyph` must stay below 256, or sizes
        // would spill into the outline's bits.
        const std::uint64_t key = TextureCache::ForeignKey | static_cast<std::uint64_t>(character.Font) << 48 |
                                  static_cast<std::uint64_t>(steps) << 40 |
                                  static_cast<std::uint64_t>(pixelSize) << 32 | character.Mark.Code;
        if (const TexturePatch* patch = _list.Textures().Find(key))
            return *patch;

        const GlyphImage image =
            Font::Get(character.Font).Rasterise(character.Mark.Code, pixelSize, steps / OutlineSteps);
        const Vec2 corner(image.Left, image.Top - image.Pixels.Height);
        return _list.Textures().Add(key, image.Pixels,
                                    {corner, corner + Vec2(image.Pixels.Width, image.Pixels.Height)});
    }

    DrawList& _list;
    Affine _toScreen;
    float _scale;
    float _rasterScale = 1;
    bool _upright = false;
};

} // namespace

void PaintText(DrawList& list, const TextLayout& layout, const Affine& transform, const TextPaint& paint)
{
    Painter painter(list, transform);
    // The origin may be any corner or edge of the text, so this tests a full size to either side
    // of it.
    const Vec2 reach = layout.Size + paint.OutlineWidth;
    if (!painter.Sees({-reach, reach}))
        return;

    // Every outline first, so that none cuts into the character before it.
    if (paint.OutlineWidth > 0) {
        Color outline = paint.Outline;
        outline.A *= paint.Fill.A;
        for (const PlacedCharacter& character : layout.Characters)
            painter.DrawGlyph(character, paint.OutlineWidth, outline);
    }

    for (const PlacedCharacter& character : layout.Characters) {
        // A span's own colour still has to be faded by the fill's alpha; the fill already contains
        // it and would otherwise be faded twice.
        Color tint = character.Mark.Tint.value_or(paint.Fill);
        if (character.Mark.Tint)
            tint.A *= paint.Fill.A;

        if (character.Picture)
            list.DrawSprite(*character.Picture, character.Cell(), transform, {1, 1, 1, paint.Fill.A});
        else
            painter.DrawGlyph(character, 0, tint);
        if (character.Mark.Underline)
            list.FillRect(painter.Underline(character), transform, tint);
    }
}

} // namespace Engine
