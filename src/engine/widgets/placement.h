#pragma once

#include "engine/core/describe.h"
#include "engine/core/math.h"

namespace Engine {

class DataNode;
struct ReadContext;

/// Where a rectangle holds on to its parent. `Fill` stretches it both ways, `FillX` and `FillY` one way through the
/// middle, and the others that begin with "Fill" along the edge that they name.
enum class Anchor {
    Center,
    TopLeft,
    Top,
    TopRight,
    Left,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Fill,
    FillX,
    FillY,
    FillTop,
    FillBottom,
    FillLeft,
    FillRight,
};
DESCRIBE_ENUM(Anchor, Center, TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight, Fill, FillX, FillY,
              FillTop, FillBottom, FillLeft, FillRight)

/// Indexes a vector.
enum Axis { Horizontal, Vertical };

/// (0, 0) is the bottom left corner and (1, 1) the top right.
Vec2 PointOf(Anchor anchor);
bool Stretches(Anchor anchor, Axis axis);

/// Distances inward from the sides of a rectangle. Data gives one for all, [sides, top and bottom], or all four.
struct Edges {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    static Edges FromData(const DataNode& node, const ReadContext& context);

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    Rect Inside(const Rect& area) const { return {area.Min + Vec2(Left, Bottom), area.Max - Vec2(Right, Top)}; }
    bool operator==(const Edges&) const = default;
};

/// A rectangle of that size whose point `anchor` lies on the same point of the area.
Rect AlignWithin(const Rect& area, Vec2 size, Vec2 anchor);

} // namespace Engine
