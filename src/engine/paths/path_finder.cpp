/*
 * Scans colliders into the grid and answers route requests through one shared queue. StartPath
 * only stores the request and enlists the requester; the queue calls back in the Posted phase. A
 * finder enters its handle in the queue when enabled, and Answer falls back to the straight line
 * if that finder is no longer active.
 */
#include "engine/paths/path_finder.h"

#include "engine/core/log.h"
#include "engine/paths/route_search.h"
#include "engine/physics/physics.h"
#include "engine/scene/class_registry.h"

namespace Engine {

/// Answers the requests of one frame at the beginning of the next, in their order.
class PathQueue final : public System {
public:
    Handle<PathFinder> Finder;
    std::vector<Handle<PathRequester>> Waiting;

    void OnPhase(Phase phase) override
    {
        if (phase != Phase::Posted)
            return;
        _served.clear();
        // The swap lets a callback ask for another route while this loop runs: the new request
        // lands in the emptied list and waits for the next round.
        std::swap(_served, Waiting);
        for (const Handle<PathRequester>& requester : _served) {
            if (requester)
                Guard("a route's callback", [&] { Answer(*requester); });
        }
    }

private:
    void Answer(PathRequester& requester)
    {
        requester._isWaiting = false;
        if (Finder && Finder->IsActiveAndEnabled())
            _search.Find(Finder->Grid, requester._start, requester._end, _route);
        else
            _route = {requester._start, requester._end};
        // The callback is taken out before it runs, so one that it sets through StartPath
        // survives. The route is a buffer that the next answer overwrites.
        std::exchange(requester._callback, nullptr)(_route, requester._number);
    }

    std::vector<Handle<PathRequester>> _served;
    RouteSearch _search;
    std::vector<Vec3> _route;
};

Task<> PathFinder::ScanAsync()
{
    const Handle<PathFinder> self(this);
    const int step = std::max(RowsPerScanStep, 1);
    // The handle is tested before the grid is touched, since the finder may be gone after a wait.
    // With 20 rows and a step of 8, the passes start at rows 0, 8 and 16.
    for (int row = 0; self && row < Grid.Depth(); row += step) {
        ScanRows(row, step);
        co_await NextFrame();
    }
}

void PathFinder::OnEnabled()
{
    Shared<PathQueue>().Finder = this;
}

void PathFinder::ScanRows(int first, int count)
{
    const auto isObstacle = [](const Collider2D* collider) {
        return !collider->IsTrigger && !collider->Body() && !collider->IsDestroying();
    };
    std::array<Collider2D*, 32> found{};
    for (int y = first; y < std::min(first + count, Grid.Depth()); ++y) {
        for (int x = 0; x < Grid.Width(); ++x) {
            const int hits = Physics2D::OverlapCircle(Grid.PositionOf({x, y}), Clearance, found, Layers::MaskOf(0));
            Grid.SetWalkable({x, y}, std::none_of(found.begin(), found.begin() + hits, isObstacle));
        }
    }
}

void PathRequester::StartPath(Vec3 start, Vec3 end, Callback callback, int number)
{
    _start = start;
    _end = end;
    _callback = std::move(callback);
    _number = number;
    // A requester already in the queue keeps its place and is not entered twice.
    if (!std::exchange(_isWaiting, true))
        Shared<PathQueue>().Waiting.emplace_back(this);
}

void RegisterPathsClasses()
{
    ClassRegistry::Register<PathFinder, PathRequester>();
}

} // namespace Engine
