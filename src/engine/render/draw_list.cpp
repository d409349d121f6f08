/*
 * Turns sprites, rectangles, sectors and lines into clipped, tinted quads for one frame. Begin
 * must come first, then SetView for each view, since every draw reads the view and the top of the
 * clip stack. Sprite calls reject what is hidden, ask the texture cache for a patch at the needed
 * resolution, and cut the shape down to the part the patch holds. Everything ends in AddQuad,
 * which culls, batches, premultiplies the tint and flips y.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr Rect UnitSquare{{0, 0}, {1, 1}};

bool IsEmpty(const Rect& rect)
{
    // Negated so that a NaN edge also counts as empty.
    return !(rect.Min.x < rect.Max.x && rect.Min.y < rect.Max.y);
}

// Rectangles that do not meet give an inverted result, with Min beyond Max. IsEmpty recognises it,
// and further intersections keep it empty.
Rect Intersection(const Rect& a, const Rect& b)
{
    return {{std::max(a.Min.x, b.Min.x), std::max(a.Min.y, b.Min.y)},
            {std::min(a.Max.x, b.Max.x), std::min(a.Max.y, b.Max.y)}};
}

/// The point of `to` that answers to a point of `from`.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to)
{
    return {to.Min.x + (point.x - from.Min.x) / (from.Max.x - from.Min.x) * (to.Max.x - to.Min.x),
            to.Min.y + (point.y - from.Min.y) / (from.Max.y - from.Min.y) * (to.Max.y - to.Min.y)};
}

Rect Remap(const Rect& part, const Rect& from, const Rect& to)
{
    return {Remap(part.Min, from, to), Remap(part.Max, from, to)};
}

// Runs around the rectangle from Min. Screen and texture corners are paired by index, so both must
// use this order.
std::array<Vec2, 4> CornersOf(const Rect& rect)
{
    return {rect.Min, {rect.Max.x, rect.Min.y}, rect.Max, {rect.Min.x, rect.Max.y}};
}

std::array<Vec2, 4> CornersOf(const Rect& rect, const Affine& transform)
{
    std::array<Vec2, 4> corners = CornersOf(rect);
    for (Vec2& corner : corners)
        corner = transform.Point(corner);
    return corners;
}

Rect BoundsOf(const std::array<Vec2, 4>& corners)
{
    Rect bounds{corners[0], corners[0]};
    for (const Vec2& corner : corners) {
        bounds.Min = {std::min(bounds.Min.x, corner.x), std::min(bounds.Min.y, corner.y)};
        bounds.Max = {std::max(bounds.Max.x, corner.x), std::max(bounds.Max.y, corner.y)};
    }
    return bounds;
}

/// Cuts away what lies outside the bounds.
void ClipPolygon(std::vector<Vec2>& polygon, const Rect& bounds)
{
    // Cuts by one side at a time: left, bottom, right, top. A polygon wholly outside ends up
    // without points.
    for (int side = 0; side < 4; ++side) {
        const int axis = side % 2;
        const auto depth = [&](Vec2 at) {
            return side < 2 ? at[axis] - bounds.Min[axis] : bounds.Max[axis] - at[axis];
        };
        std::vector<Vec2> kept;
        for (std::size_t index = 0; index < polygon.size(); ++index) {
            const Vec2 from = polygon[index];
            const Vec2 to = polygon[(index + 1) % polygon.size()];
            if (depth(from) >= 0)
                kept.push_back(from);
            // The edge crosses the side, so the two depths differ and the division is sound:
            // depths 1 and -3 cut it a quarter of the way along.
            if ((depth(from) >= 0) != (depth(to) >= 0))
                kept.push_back(glm::mix(from, to, depth(from) / (depth(from) - depth(to))));
        }
        polygon = std::move(kept);
    }
}

/// Screen pixels to one SVG unit, along the axis on which the sprite is shown larger.
float PixelsPerUnit(const Affine& toScreen, Vec2 unitSize)
{
    return std::max(glm::length(toScreen.X) * unitSize.x, glm::length(toScreen.Y) * unitSize.y);
}

std::uint8_t ToByte(float channel)
{
    // Negative and NaN channels become 0. The cap at 1 keeps the rounded value within a byte.
    return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
}

} // namespace

void DrawList::Begin(Vec2 screenSize)
{
    _data.Dropped.clear();
    _data.Created.clear();
    _data.Uploads.clear();
    _data.Vertices.clear();
    _data.Batches.clear();
    // The cache holds a reference to `_data`, so the lists are emptied before it starts its frame.
    // `_screenSize` must likewise be set before SetView clips against it.
    _textures.BeginFrame();
    _screenSize = screenSize;
    SetView({}, {{0, 0}, screenSize});
}

void DrawList::SetView(const Affine& viewToScreen, const Rect& viewport)
{
    _view = viewToScreen;
    _clips.assign(1, Intersection(viewport, {{0, 0}, _screenSize}));
    UpdateScissor();
}

void DrawList::PushClip(const Rect& area, const Affine& transform)
{
    // Each entry is already cut by those beneath it, so the top alone is the clip in force and
    // PopClip need only drop it.
    _clips.push_back(Intersection(_clips.back(), BoundsOf(CornersOf(area, _view * transform))));
    UpdateScissor();
}

void DrawList::PopClip()
{
    // The bottom entry is the viewport itself and stays, because other methods read the top
    // unconditionally.
    if (_clips.size() > 1)
        _clips.pop_back();
    UpdateScissor();
}

void DrawList::UpdateScissor()
{
    const Rect clip = IsEmpty(_clips.back()) ? Rect{} : _clips.back();
    const auto pixel = [](float edge) { return static_cast<int>(std::lround(edge)); };
    // Rounds edges rather than sizes, so clips that share an edge neither overlap nor leave a gap.
    // On a screen 600 high, a clip from y 100 to 250 gets Y 350 and Height 150.
    _scissor = {pixel(clip.Min.x), pixel(_screenSize.y) - pixel(clip.Max.y), pixel(clip.Max.x) - pixel(clip.Min.x),
                pixel(clip.Max.y) - pixel(clip.Min.y)};
}

bool DrawList::IsVisible(const Rect& area, const Affine& toScreen) const
{
    return !IsEmpty(area) && !IsEmpty(Intersection(BoundsOf(CornersOf(area, toScreen)), _clips.back()));
}

void DrawList::DrawSprite(const Sprite& sprite, const Affine& transform, Color tint)
{
    const Vec2 size = sprite.WorldSize();
    const Vec2 corner = -sprite.Pivot() * size;
    DrawSprite(sprite, {corner, corner + size}, transform, tint);
}

void DrawList::DrawSprite(const Sprite& sprite, const Rect& area, const Affine& transform, Color tint,
                          SpriteDrawMode mode, float unitSize)
{
    DrawSpritePart(sprite, area, area, transform, tint, mode, unitSize);
}

void DrawList::DrawSpritePart(const Sprite& sprite, const Rect& area, const Rect& shown, const Affine& transform,
                              Color tint, SpriteDrawMode mode, float unitSize)
{
    const Affine toScreen = _view * transform;
    const Rect part = Intersection(area, shown);
    // Returns before the cache is asked, so hidden sprites request no patch.
    if (tint.A <= 0 || !IsVisible(part, toScreen))
        return;

    if (mode == SpriteDrawMode::Sliced && sprite.HasBorder()) {
        // In an area too small for them, the borders shrink as a whole and so keep their shape.
        const Vec2 borders = sprite.BorderMin() + sprite.BorderMax();
        // The lower bound avoids dividing by zero where an axis has no border. Borders totalling
        // 40 units in a width of 30 leave room for 0.75 a unit.
        const Vec2 room = area.Size() / glm::max(borders, Vec2(1e-6f));
        const float borderUnit = std::min({unitSize, room.x, room.y});
        const TexturePatch& patch = _textures.ForSprite(sprite, PixelsPerUnit(toScreen, Vec2(borderUnit)));
        DrawSliced({patch, part, toScreen, tint}, sprite, area, borderUnit);
    } else if (mode == SpriteDrawMode::Tiled && unitSize > 0) {
        const TexturePatch& patch = _textures.ForSprite(sprite, PixelsPerUnit(toScreen, Vec2(unitSize)));
        DrawTiled({patch, part, toScreen, tint}, sprite.Size() * unitSize, area);
    } else {
        const TexturePatch& patch = _textures.ForSprite(sprite, PixelsPerUnit(toScreen, area.Size() / sprite.Size()));
        DrawPiece({patch, part, toScreen, tint}, UnitSquare, area);
    }
}

/// Stretches `source`, a part of the sprite's unit square, over `area`.
void DrawList::DrawPiece(const Brush& brush, const Rect& source, const Rect& area)
{
    if (IsEmpty(source) || IsEmpty(area))
        return;
    // The patch holds only `Extent` of the unit square. If that spans 0.2 to 0.8 and the area 0 to
    // 10, ink covers 2 to 8; shown from 5 on, it maps back to 0.5 to 0.8, the second half of the
    // patch.
    const Rect inked = Intersection(source, brush.Patch.Extent);
    const Rect drawn = Intersection(Remap(inked, source, area), brush.Shown);
    if (IsEmpty(drawn))
        return;
    const Rect uv = Remap(Remap(drawn, area, source), brush.Patch.Extent, brush.Patch.Uv);
    DrawPatch(brush.Patch.Texture, uv, drawn, brush.ToScreen, brush.Tint);
}

void DrawList::DrawSliced(const Brush& brush, const Sprite& sprite, const Rect& area, float unitSize)
{
    // Four edges on each axis bound three cells. For a sprite 100 wide with borders of 10, drawn
    // 300 wide at unit size 1, edges 0, 0.1, 0.9, 1 go to 0, 10, 290, 300.
    const Vec2 source[] = {Vec2(0), sprite.BorderMin() / sprite.Size(), 1.0f - sprite.BorderMax() / sprite.Size(),
                           Vec2(1)};
    const Vec2 target[] = {area.Min, area.Min + sprite.BorderMin() * unitSize, area.Max - sprite.BorderMax() * unitSize,
                           area.Max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* edges) {
                return Rect{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
            };
            // Borders that meet leave no middle; the line on which they meet is stretched instead.
            Rect from = cell(source);
            // DrawPiece skips an empty source, which would leave a gap here. Cells of an absent
            // border still vanish, as their target is empty.
            from.Max = glm::max(from.Max, from.Min + 1e-3f);
            DrawPiece(brush, from, cell(target));
        }
    }
}

void DrawList::DrawTiled(const Brush& brush, Vec2 tileSize, const Rect& area)
{
    // Counts partial tiles too; `Shown` trims them. Tiles of 10 in a width of 25 make three, the
    // last cut to 5.
    const glm::ivec2 count(glm::ceil(area.Size() / tileSize));
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 index(column, row);
            DrawPiece(brush, UnitSquare, {area.Min + index * tileSize, area.Min + (index + 1.0f) * tileSize});
        }
    }
}

void DrawList::DrawSpriteSector(const Sprite& sprite, const Rect& area, float turns, const Affine& transform,
                                Color tint)
{
    const Affine toScreen = _view * transform;
    if (tint.A <= 0 || !IsVisible(area, toScreen))
        return;

    const TexturePatch& patch = _textures.ForSprite(sprite, PixelsPerUnit(toScreen, area.Size() / sprite.Size()));
    const Vec2 centre(0.5f);
    const auto rim = [&](float eighths) {
        const float angle = std::copysign(eighths, turns) * std::numbers::pi_v<float> / 4;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the point out to the square's edge: one eighth
        // lands exactly on the corner (1, 1).
        return centre + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };

    const float eighths = std::min(std::abs(turns), 1.0f) * 8;
    // The square's corners fall on octant boundaries, so each wedge has a straight rim and one
    // triangle fits it exactly. Turns of 0.3 give 2.4 eighths: two full wedges and a part.
    for (int octant = 0; static_cast<float>(octant) < eighths; ++octant) {
        const auto from = static_cast<float>(octant);
        std::vector<Vec2> wedge = {centre, rim(from), rim(std::min(from + 1, eighths))};
        ClipPolygon(wedge, patch.Extent);
        for (std::size_t last = 2; last < wedge.size(); ++last) {
            // Clipping may add corners, so the wedge is drawn as a fan; doubling the last corner
            // makes each triangle a quad.
            Corners screen = {wedge[0], wedge[last - 1], wedge[last], wedge[last]};
            Corners uv = screen;
            for (std::size_t corner = 0; corner < screen.size(); ++corner) {
                screen[corner] = toScreen.Point(Remap(screen[corner], UnitSquare, area));
                uv[corner] = Remap(uv[corner], patch.Extent, patch.Uv);
            }
            AddQuad(patch.Texture, screen, uv, tint);
        }
    }
}

void DrawList::FillRect(const Rect& area, const Affine& transform, Color color)
{
    const TexturePatch& white = _textures.White();
    DrawPatch(white.Texture, white.Uv, area, _view * transform, color);
}

void DrawList::DrawLine(Vec2 from, Vec2 to, Color color, float pixels)
{
    const Vec2 start = _view.Point(from);
    const Vec2 end = _view.Point(to);
    // A line without length has no direction, and normalizing it would yield NaN.
    if (start == end)
        return;
    const Vec2 side = glm::normalize(Vec2(start.y - end.y, end.x - start.x)) * (pixels / 2);
    const TexturePatch& white = _textures.White();
    AddQuad(white.Texture, {start - side, end - side, end + side, start + side}, CornersOf(white.Uv), color);
}

void DrawList::DrawPatch(TextureId texture, const Rect& uv, const Rect& area, const Affine& toScreen, Color tint)
{
    AddQuad(texture, CornersOf(area, toScreen), CornersOf(uv), tint);
}

void DrawList::AddQuad(TextureId texture, const Corners& screen, const Corners& uv, Color tint)
{
    // Culls before touching the batches, so none is opened without a quad.
    if (tint.A <= 0 || _scissor.Width <= 0 || _scissor.Height <= 0 ||
        IsEmpty(Intersection(BoundsOf(screen), _clips.back())))
        return;

    std::vector<DrawData::Batch>& batches = _data.Batches;
    // Only the latest batch may grow; joining an earlier one would break the back-to-front order.
    if (batches.empty() || batches.back().Texture != texture || batches.back().Clip != _scissor)
        batches.push_back({texture, _scissor, static_cast<int>(_data.Vertices.size() / 4), 0});
    ++batches.back().QuadCount;

    // Opaque red at alpha 0.5 becomes the bytes 128, 0, 0, 128.
    const float alpha = std::min(tint.A, 1.0f);
    const std::array bytes = {ToByte(tint.R * alpha), ToByte(tint.G * alpha), ToByte(tint.B * alpha), ToByte(alpha)};
    for (std::size_t corner = 0; corner < screen.size(); ++corner)
        _data.Vertices.push_back({{screen[corner].x, _screenSize.y - screen[corner].y}, uv[corner], bytes});
}

} // namespace Engine
