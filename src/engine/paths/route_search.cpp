#include "engine/paths/route_search.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int StraightCost = 10;
constexpr int DiagonalCost = 14;

int CostBetween(Vec2i from, Vec2i to)
{
    const Vec2i way = glm::abs(to - from);
    return StraightCost * std::max(way.x, way.y) + (DiagonalCost - StraightCost) * std::min(way.x, way.y);
}

Vec2i WithinRing(const GridGraph& grid, Vec2i node)
{
    return glm::clamp(node, Vec2i(-1), Vec2i(grid.Width(), grid.Depth()));
}

/// Always finds one, since the ring is open.
Vec2i NearestWalkable(const GridGraph& grid, Vec2 point)
{
    const Vec2i center = WithinRing(grid, grid.NodeAt(point));
    for (int reach = 0;; ++reach) {
        std::optional<Vec2i> best;
        for (int y = center.y - reach; y <= center.y + reach; ++y) {
            for (int x = center.x - reach; x <= center.x + reach; ++x) {
                const Vec2i node(x, y);
                if (grid.IsWalkable(node) && (!best || glm::distance(grid.PositionOf(node), point) <
                                                           glm::distance(grid.PositionOf(*best), point)))
                    best = node;
            }
        }
        if (best)
            return WithinRing(grid, *best);
    }
}

} // namespace

void RouteSearch::Find(const GridGraph& grid, Vec3 start, Vec3 end, std::vector<Vec3>& route)
{
    route = {start, end};
    if (grid.IsClear(start, end))
        return;
    // A start on blocked ground is left by the way that makes the whole route shortest, not at the open node nearest
    // to it, which may lie behind. Only a walker that may cross blocked ground stands there at all.
    const Vec2i first = WithinRing(grid, grid.NodeAt(start));
    const Vec2i goal = NearestWalkable(grid, end);
    if (!Explore(grid, first, goal))
        return;

    _trail = {Vec2(end)};
    for (Vec2i node = goal; node != first; node = VisitOf(grid, node).From)
        _trail.push_back(grid.PositionOf(node));
    _trail.push_back(grid.PositionOf(first));
    std::ranges::reverse(_trail);

    // A point is kept only where the next one cannot be seen from the last corner. A walk from blocked ground looks out
    // from the open node where it leaves it and heads from its start straight for the first corner beyond, so that two
    // walkers on either side of one street do not both make for the node between them.
    const auto exit = std::ranges::find_if(_trail, [&](Vec2 point) { return grid.IsWalkable(grid.NodeAt(point)); });
    Vec2 corner = exit == _trail.begin() ? Vec2(start) : *exit;
    route.pop_back();
    for (auto point = exit; point + 1 < _trail.end(); ++point) {
        if (!grid.IsClear(corner, point[1])) {
            route.emplace_back(*point, end.z);
            corner = *point;
        }
    }
    route.push_back(end);
}

RouteSearch::Visit& RouteSearch::VisitOf(const GridGraph& grid, Vec2i node)
{
    return _visits[(node.y + 1) * (grid.Width() + 2) + node.x + 1];
}

bool RouteSearch::Explore(const GridGraph& grid, Vec2i first, Vec2i goal)
{
    _visits.resize(static_cast<std::size_t>(grid.Width() + 2) * static_cast<std::size_t>(grid.Depth() + 2));
    ++_search;
    VisitOf(grid, first) = {_search, 0, first};
    _open = {{CostBetween(first, goal), 0, first.y, first.x}};

    while (!_open.empty()) {
        std::ranges::pop_heap(_open, std::greater());
        const Candidate best = _open.back();
        _open.pop_back();
        const Vec2i node(best.X, best.Y);
        if (node == goal)
            return true;
        if (best.Cost > VisitOf(grid, node).Cost)
            continue;

        // Blocked ground may be crossed only on the way out of it, so only where the route begins.
        const bool isLeaving = !grid.IsWalkable(node);
        for (int y = node.y - 1; y <= node.y + 1; ++y) {
            for (int x = node.x - 1; x <= node.x + 1; ++x) {
                const Vec2i next(x, y);
                const bool cutsCorner = !grid.IsWalkable({x, node.y}) || !grid.IsWalkable({node.x, y});
                if (next != WithinRing(grid, next) || (!isLeaving && (!grid.IsWalkable(next) || cutsCorner)))
                    continue;
                const int cost = best.Cost + CostBetween(node, next);
                Visit& visit = VisitOf(grid, next);
                if (visit.Search == _search && visit.Cost <= cost)
                    continue;
                visit = {_search, cost, node};
                _open.push_back({cost + CostBetween(next, goal), cost, y, x});
                std::ranges::push_heap(_open, std::greater());
            }
        }
    }
    return false;
}

} // namespace Engine
