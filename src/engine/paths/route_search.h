#pragma once

#include "engine/paths/grid_graph.h"

namespace Engine {

/// A* over a grid and the ring of open ground around it, keeping its memory from one search to the next.
class RouteSearch {
public:
    /// The corners of a short way. It begins with `start` and ends with `end`, even where those are blocked, and is the
    /// straight line when there is no way.
    void Find(const GridGraph& grid, Vec3 start, Vec3 end, std::vector<Vec3>& route);

private:
    struct Visit {
        std::uint32_t Search = 0;
        int Cost = 0;
        Vec2i From{0};
    };

    struct Candidate {
        int Estimate;
        int Cost;
        int Y, X;

        auto operator<=>(const Candidate&) const = default;
    };

    bool Explore(const GridGraph& grid, Vec2i first, Vec2i goal);
    Visit& VisitOf(const GridGraph& grid, Vec2i node);

    std::uint32_t _search = 0;
    std::vector<Visit> _visits;
    std::vector<Candidate> _open;
    std::vector<Vec2> _trail;
};

} // namespace Engine
