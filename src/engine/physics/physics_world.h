#pragma once

#include "engine/core/shared.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

#include <box2d/b2_dynamic_tree.h>

#include <span>
#include <vector>

namespace Engine {

/// The inside of the physics: all running colliders in a tree of bounding boxes, and the bodies to move. A collider
/// that moves only reports it; the tree catches up at the next query, so a town at peace pays nothing.
class PhysicsWorld final : public System {
public:
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void MarkStale(Collider2D& collider);

    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);

    /// The colliders that may reach into the bounds. Both answers last until the next query.
    std::span<Collider2D* const> Near(const Rect& bounds, LayerMask mask);
    std::span<Collider2D* const> Overlapping(const Shape& area, LayerMask mask);

    void OnPhase(Phase phase) override;

private:
    void CatchUp();

    b2DynamicTree _tree;
    std::vector<Collider2D*> _stale;
    std::vector<Collider2D*> _found;
    std::vector<Rigidbody2D*> _bodies;
    std::uint64_t _lastSerial = 0;
};

} // namespace Engine
