#pragma once

#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"

namespace Engine {

/// Collects the quads of one frame, back to front, and merges neighbours into batches.
///
/// Every call takes a shape in its own local space and the transform from there into the view, which is the world for
/// a camera and canvas units for a canvas. Y points up throughout. What is out of sight or transparent is dropped.
class DrawList {
public:
    DrawList() = default;
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    /// Empties the list for a new frame. The view starts as the whole screen, in pixels.
    void Begin(Vec2 screenSize);
    const DrawData& Data() const { return _data; }

    /// Sets the transform from the view to screen pixels and the part of the screen to draw in; forgets all clips.
    void SetView(const Affine& viewToScreen, const Rect& viewport);

    /// Confines drawing to the upright bounds of an area, within any clip already in force.
    void PushClip(const Rect& area, const Affine& transform);
    void PopClip();

    /// Draws a sprite at its own size in world units, with its pivot on the local origin.
    void DrawSprite(const Sprite& sprite, const Affine& transform, Color tint);

    /// Fills an area with a sprite. `unitSize` is the local length of one SVG unit, which sizes borders and tiles.
    void DrawSprite(const Sprite& sprite, const Rect& area, const Affine& transform, Color tint,
                    SpriteDrawMode mode = SpriteDrawMode::Simple, float unitSize = 1);

    /// As above, but shows only what lies within `shown`, a rectangle in the same space as `area`.
    void DrawSpritePart(const Sprite& sprite, const Rect& area, const Rect& shown, const Affine& transform, Color tint,
                        SpriteDrawMode mode = SpriteDrawMode::Simple, float unitSize = 1);

    /// Shows a sector of a stretched sprite, from twelve o'clock through `turns` (-1 to 1, positive clockwise).
    void DrawSpriteSector(const Sprite& sprite, const Rect& area, float turns, const Affine& transform, Color tint);

    void FillRect(const Rect& area, const Affine& transform, Color color);

    /// A line between two points of the view, `pixels` thick whatever the zoom.
    void DrawLine(Vec2 from, Vec2 to, Color color, float pixels = 2);

    // For those who make their own pictures, as text does.
    TextureCache& Textures() { return _textures; }
    const Affine& ViewToScreen() const { return _view; }
    bool IsVisible(const Rect& area, const Affine& toScreen) const;
    void DrawPatch(TextureId texture, const Rect& uv, const Rect& area, const Affine& toScreen, Color tint);

private:
    using Corners = std::array<Vec2, 4>;

    /// A sprite being drawn: its patch, the part of local space that is shown, and where and how that appears.
    struct Brush {
        const TexturePatch& Patch;
        Rect Shown;
        Affine ToScreen;
        Color Tint;
    };

    void DrawPiece(const Brush& brush, const Rect& source, const Rect& area);
    void DrawSliced(const Brush& brush, const Sprite& sprite, const Rect& area, float unitSize);
    void DrawTiled(const Brush& brush, Vec2 tileSize, const Rect& area);
    void AddQuad(TextureId texture, const Corners& screen, const Corners& uv, Color tint);
    void UpdateScissor();

    DrawData _data;
    TextureCache _textures{_data};
    Vec2 _screenSize{0};
    Affine _view;
    std::vector<Rect> _clips;
    PixelRect _scissor;
};

} // namespace Engine
