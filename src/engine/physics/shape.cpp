#include "engine/physics/shape.h"

#include "engine/core/portable_math.h"

#include <box2d/b2_distance.h>

#include <array>

namespace Engine {
namespace {

constexpr float Touching = 1e-4f;
constexpr int MaxCastSteps = 16;

/// The distance between two shapes, at most 0 when they overlap, and the direction from the second to the first.
struct Gap {
    float Width;
    Vec2 Normal;
};

Vec2 Across(Vec2 axis)
{
    return {-axis.y, axis.x};
}

Vec2 ToLocal(const Shape& shape, Vec2 point)
{
    const Vec2 offset = point - shape.Center;
    return {glm::dot(offset, shape.Axis), glm::dot(offset, Across(shape.Axis))};
}

/// From the core of `to` to the core of `from`, by the shortest way; zero when they overlap.
Vec2 BetweenCores(const Shape& from, const Shape& to)
{
    if (from.IsCircle() && to.IsCircle())
        return from.Center - to.Center;

    const auto describe = [](const Shape& shape, std::array<b2Vec2, 4>& corners, b2DistanceProxy& proxy) {
        const Vec2 half = shape.HalfSize;
        corners = {{{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
        proxy.Set(corners.data(), shape.IsCircle() ? 1 : 4, 0);
        b2Transform place;
        place.p.Set(shape.Center.x, shape.Center.y);
        place.q.c = shape.Axis.x;
        place.q.s = shape.Axis.y;
        return place;
    };

    std::array<b2Vec2, 4> fromCorners, toCorners;
    b2DistanceInput input;
    input.transformA = describe(from, fromCorners, input.proxyA);
    input.transformB = describe(to, toCorners, input.proxyB);
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return {output.pointA.x - output.pointB.x, output.pointA.y - output.pointB.y};
}

/// The normal of the side of a shape through which a point inside it leaves soonest.
Vec2 WayOut(const Shape& shape, Vec2 point)
{
    const Vec2 local = ToLocal(shape, point);
    const Vec2 depth = shape.HalfSize - glm::abs(local);
    if (depth.x <= depth.y)
        return local.x < 0 ? -shape.Axis : shape.Axis;
    return local.y < 0 ? -Across(shape.Axis) : Across(shape.Axis);
}

Gap Measure(const Shape& from, const Shape& to)
{
    const Vec2 between = BetweenCores(from, to);
    const float length = glm::length(between);
    return {length - from.Radius - to.Radius, length > Touching ? between / length : WayOut(to, from.Center)};
}

} // namespace

Shape Shape::Box(Vec2 center, Vec2 size, float degrees)
{
    const float angle = glm::radians(degrees);
    return {center, glm::abs(size) / 2.0f, {Cos(angle), Sin(angle)}, 0};
}

Rect Shape::Bounds() const
{
    const Vec2 reach = glm::abs(Axis) * HalfSize.x + glm::abs(Across(Axis)) * HalfSize.y + Radius;
    return {Center - reach, Center + reach};
}

Vec2 Shape::ClosestPoint(Vec2 point) const
{
    const Vec2 local = ToLocal(*this, point);
    const Vec2 onCore = glm::clamp(local, -HalfSize, HalfSize);
    const float distance = glm::distance(local, onCore);
    if (distance <= Radius)
        return point;
    const Vec2 closest = onCore + (local - onCore) * (Radius / distance);
    return Center + Axis * closest.x + Across(Axis) * closest.y;
}

bool Shape::Overlaps(const Shape& other) const
{
    return Measure(*this, other).Width <= Touching;
}

std::optional<ShapeContact> CastShape(Shape moving, Vec2 direction, float distance, const Shape& standing)
{
    // Both shapes are convex, so advancing to the line that separates them never goes too far.
    float travelled = 0;
    for (int step = 1;; ++step) {
        const Gap gap = Measure(moving, standing);
        if (gap.Width <= Touching || step == MaxCastSteps)
            return ShapeContact{travelled, gap.Normal};
        const float closing = -glm::dot(direction, gap.Normal);
        if (closing * (distance - travelled) < gap.Width)
            return std::nullopt;
        travelled += gap.Width / closing;
        moving.Center += direction * (gap.Width / closing);
    }
}

} // namespace Engine
