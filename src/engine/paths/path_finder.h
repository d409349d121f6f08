#pragma once

#include "engine/core/delegate.h"
#include "engine/core/task.h"
#include "engine/paths/grid_graph.h"
#include "engine/scene/component.h"

namespace Engine {

/// Owns the grid on which routes are found; the one enabled last serves all requests. A scan blocks the nodes that
/// fixed, solid colliders of the layer "Default" cover.
class PathFinder final : public Component {
public:
    GridGraph Grid;
    /// How near to a node's centre a collider must come to block it.
    float Clearance = 0.05f;
    int RowsPerScanStep = 8;
    DESCRIBE_FIELDS(Clearance, RowsPerScanStep)

    /// Scans some rows each frame. Routes are found all the while, on what is known so far.
    Task<> ScanAsync();

    void OnEnabled() override;

private:
    void ScanRows(int first, int count);
};

/// Asks for routes on behalf of its object.
class PathRequester final : public Component {
public:
    /// Gets the route's corners, from exactly the start to exactly the end, and the number given with the request.
    using Callback = Delegate<void(const std::vector<Vec3>& route, int number)>;

    /// The answer comes at the beginning of the next frame; without a grid or a way it is the straight line. A newer
    /// request replaces one that is still unanswered.
    void StartPath(Vec3 start, Vec3 end, Callback callback, int number = 0);

private:
    friend class PathQueue;

    Vec3 _start{0};
    Vec3 _end{0};
    Callback _callback;
    int _number = 0;
    bool _isWaiting = false;
};

void RegisterPathsClasses();

} // namespace Engine
