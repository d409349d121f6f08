#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// A rectangle of square nodes, each walkable or not. Everything beyond it is walkable.
class GridGraph {
public:
    /// The middle of the rectangle, in the world.
    Vec3 Center{0};

    int Width() const { return _width; }
    int Depth() const { return _depth; }
    float NodeSize() const { return _nodeSize; }
    /// Makes every node walkable. Throws `ArgumentError` for a size that is not positive.
    void SetDimensions(int width, int depth, float nodeSize);

    bool Contains(Vec2i node) const { return node.x >= 0 && node.y >= 0 && node.x < _width && node.y < _depth; }
    bool IsWalkable(Vec2i node) const { return !Contains(node) || !_blocked[node.y * _width + node.x]; }
    void SetWalkable(Vec2i node, bool walkable) { _blocked.at(node.y * _width + node.x) = !walkable; }

    /// The node that a point lies in, which may be beyond the grid.
    Vec2i NodeAt(Vec2 point) const;
    Vec2 PositionOf(Vec2i node) const { return Corner() + (Vec2(node) + 0.5f) * _nodeSize; }
    /// The position of the grid's node nearest to a point, walkable or not.
    Vec3 GetNearest(Vec3 point) const;

    /// Whether the straight way crosses walkable nodes only.
    bool IsClear(Vec2 from, Vec2 to) const;

private:
    Vec2 Corner() const { return Vec2(Center) - Vec2(_width, _depth) * (_nodeSize / 2); }

    int _width = 1;
    int _depth = 1;
    float _nodeSize = 1;
    std::vector<std::uint8_t> _blocked{0};
};

} // namespace Engine
