/*
 * Turns anchors into points and stretch directions, reads edge distances from data, and aligns one
 * rectangle within another.
 */
#include "engine/widgets/placement.h"

#include "engine/core/data_node.h"

namespace Engine {
namespace {

template <class... Others>
bool IsOneOf(Anchor anchor, Others... others)
{
    return ((anchor == others) || ...);
}

} // namespace

Vec2 PointOf(Anchor anchor)
{
    using enum Anchor;
    // Each axis stays in the middle unless the anchor names a side of it: FillTop gives (0.5, 1).
    Vec2 point(0.5f);
    if (IsOneOf(anchor, TopLeft, Left, BottomLeft, FillLeft))
        point.x = 0;
    else if (IsOneOf(anchor, TopRight, Right, BottomRight, FillRight))
        point.x = 1;
    if (IsOneOf(anchor, BottomLeft, Bottom, BottomRight, FillBottom))
        point.y = 0;
    else if (IsOneOf(anchor, TopLeft, Top, TopRight, FillTop))
        point.y = 1;
    return point;
}

bool Stretches(Anchor anchor, Axis axis)
{
    using enum Anchor;
    return axis == Horizontal ? IsOneOf(anchor, Fill, FillX, FillTop, FillBottom)
                              : IsOneOf(anchor, Fill, FillY, FillLeft, FillRight);
}

Edges Edges::FromData(const DataNode& node, const ReadContext&)
{
    if (node.IsScalar())
        return {node.AsFloat(), node.AsFloat(), node.AsFloat(), node.AsFloat()};
    const auto& numbers = node.AsList();
    if (numbers.size() != 2 && numbers.size() != 4)
        node.Fail("expected one number, [sides, top and bottom] or [left, top, right, bottom]");
    // The remainder lets two numbers serve for four sides: [8, 4] gives 8 left and right, 4 top
    // and bottom.
    const auto at = [&](std::size_t index) { return numbers[index % numbers.size()].AsFloat(); };
    return {at(0), at(1), at(2), at(3)};
}

Rect AlignWithin(const Rect& area, Vec2 size, Vec2 anchor)
{
    // The anchor divides the free space: a size of 40 in 100 starts at 60 for anchor 1. A size of
    // 140 with anchor 0.5 starts at -20, hanging over equally on both sides.
    const Vec2 corner = area.Min + (area.Size() - size) * anchor;
    return {corner, corner + size};
}

} // namespace Engine
