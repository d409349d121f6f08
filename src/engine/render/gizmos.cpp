/*
 * Builds wire shapes from single lines, each passed through `Matrix` and handed to the draw list
 * in `Color`.
 */
#include "engine/render/gizmos.h"

#include "engine/render/draw_list.h"

namespace Engine {

void Gizmos::DrawLine(Vec2 from, Vec2 to)
{
    // Only the end points are transformed, so scaling in `Matrix` leaves the thickness alone.
    _list.DrawLine(Matrix.Point(from), Matrix.Point(to), Color);
}

void Gizmos::DrawWireCircle(Vec2 center, float radius)
{
    constexpr int segments = 40;
    const auto point = [&](int index) {
        const float angle = glm::radians(360.0f) * static_cast<float>(index) / segments;
        return center + radius * Vec2(std::cos(angle), std::sin(angle));
    };
    // Forty chords of 9 degrees; the last one ends at 360 degrees, closing the circle.
    for (int index = 0; index < segments; ++index)
        DrawLine(point(index), point(index + 1));
}

void Gizmos::DrawWireBox(Vec2 center, Vec2 size)
{
    const Rect box = Rect::FromCenter(center, size);
    const Vec2 corners[] = {box.Min, {box.Max.x, box.Min.y}, box.Max, {box.Min.x, box.Max.y}};
    for (int index = 0; index < 4; ++index)
        DrawLine(corners[index], corners[(index + 1) % 4]);
}

} // namespace Engine
