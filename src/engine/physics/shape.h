#pragma once

#include "engine/core/math.h"

#include <optional>

namespace Engine {

/// A circle or a turned box in the world: a core (a point, or the box) grown by a radius.
struct Shape {
    Vec2 Center{0};
    Vec2 HalfSize{0};
    /// The direction of the box's x axis.
    Vec2 Axis{1, 0};
    float Radius = 0;

    static Shape Circle(Vec2 center, float radius) { return {center, Vec2(0), {1, 0}, std::abs(radius)}; }
    static Shape Box(Vec2 center, Vec2 size, float degrees = 0);

    bool IsCircle() const { return HalfSize == Vec2(0); }
    Rect Bounds() const;
    /// The point itself when it lies inside.
    Vec2 ClosestPoint(Vec2 point) const;
    /// Touching counts.
    bool Overlaps(const Shape& other) const;
};

/// Where a moving shape meets a standing one.
struct ShapeContact {
    float Distance = 0;
    /// Out of the standing shape.
    Vec2 Normal{0};
};

/// Moves a shape along a unit direction. Shapes that overlap from the start meet at distance 0 with the normal that
/// parts them, so that the caller can tell moving out from moving further in.
std::optional<ShapeContact> CastShape(Shape moving, Vec2 direction, float distance, const Shape& standing);

} // namespace Engine
