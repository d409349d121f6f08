#pragma once

#include "engine/core/math.h"

namespace Engine {

class DrawList;

/// Draws wire shapes over the world, for developers.
class Gizmos {
public:
    explicit Gizmos(DrawList& list) : _list(list) {}

    Engine::Color Color;
    /// From the space in which shapes are given into the world.
    Affine Matrix;

    void DrawLine(Vec2 from, Vec2 to);
    void DrawWireCircle(Vec2 center, float radius);
    void DrawWireBox(Vec2 center, Vec2 size);

private:
    DrawList& _list;
};

/// A component that derives from this is asked for its shapes in every frame that shows the debug overlay.
class GizmoSource {
public:
    virtual void OnDrawGizmos(Gizmos& gizmos) = 0;

protected:
    ~GizmoSource() = default;
};

} // namespace Engine
