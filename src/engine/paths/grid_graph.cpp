/*
 * Converts world points to grid nodes and tests straight lines against the blocked ones. Points
 * are first measured in nodes from the grid's lower corner, so flooring a coordinate gives its
 * column or row.
 */
#include "engine/paths/grid_graph.h"

#include "engine/core/errors.h"

#include <algorithm>

namespace Engine {

void GridGraph::SetDimensions(int width, int depth, float nodeSize)
{
    // The negated comparison also refuses a node size that is NaN.
    if (width <= 0 || depth <= 0 || !(nodeSize > 0))
        throw ArgumentError("a path grid needs a positive size");
    _width = width;
    _depth = depth;
    _nodeSize = nodeSize;
    _blocked.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(depth), 0);
}

Vec2i GridGraph::NodeAt(Vec2 point) const
{
    const Vec2 place = (point - Corner()) / _nodeSize;
    return {FloorToInt(place.x), FloorToInt(place.y)};
}

Vec3 GridGraph::GetNearest(Vec3 point) const
{
    // The height comes from the grid's centre, not from the point.
    return {PositionOf(glm::clamp(NodeAt(point), Vec2i(0), Vec2i(_width - 1, _depth - 1))), Center.z};
}

bool GridGraph::IsClear(Vec2 from, Vec2 to) const
{
    Vec2 left = (from - Corner()) / _nodeSize;
    Vec2 right = (to - Corner()) / _nodeSize;
    if (left.x > right.x)
        std::swap(left, right);
    const Vec2 way = right - left;

    // Column by column, the rows between where the line enters and where it leaves.
    const int lastColumn = std::min(FloorToInt(right.x), _width - 1);
    for (int x = std::max(FloorToInt(left.x), 0); x <= lastColumn; ++x) {
        const auto edge = static_cast<float>(x);
        // From (0.5, 0.5) to (2.5, 1.5), column 1 is entered at 0.75 and left at 1.25, so rows 0
        // and 1 are checked. A vertical line takes neither division, which spares it a zero
        // `way.x`.
        const float enters = edge > left.x ? left.y + way.y * (edge - left.x) / way.x : left.y;
        const float leaves = edge + 1 < right.x ? left.y + way.y * (edge + 1 - left.x) / way.x : right.y;
        const int lastRow = std::min(FloorToInt(std::max(enters, leaves)), _depth - 1);
        for (int y = std::max(FloorToInt(std::min(enters, leaves)), 0); y <= lastRow; ++y) {
            if (_blocked[y * _width + x])
                return false;
        }
    }
    return true;
}

} // namespace Engine
