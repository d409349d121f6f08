#pragma once

#include "engine/render/gizmos.h"
#include "foundation/singleton_scene.h"

#include <optional>

/// A debug shape that lasts some seconds of game time.
class GizmoDataBase {
public:
    GizmoDataBase(float duration, Color color);
    virtual ~GizmoDataBase() = default;

    bool IsExpired() const;
    /// Gets a pen of its own, so it may change colour and matrix freely.
    virtual void DrawGizmo(Engine::Gizmos gizmos) const = 0;

protected:
    Color _color;

private:
    double _startTime;
    float _duration;
};

/// Keeps timed shapes for developers, and draws them over the world while the debug overlay is shown.
class GizmosEditor final : public Velmor::Tools::SingletonScene<GizmosEditor>, public Engine::GizmoSource {
public:
    /// A duration, length or size that is not above 0 is refused with a warning.
    void AddCircleGizmo(Vec2 center, float radius, float duration, std::optional<Color> color = {});
    void AddRayGizmo(Vec2 origin, Vec2 direction, float distance, float duration, std::optional<Color> color = {});
    /// The angle is in radians.
    void AddBoxGizmo(Vec2 center, Vec2 size, float angle, float duration, std::optional<Color> color = {});

    std::size_t Count() const { return _allGizmos.size(); }
    void CleanExpiredGizmos();
    void DrawAllGizmos(const Engine::Gizmos& gizmos) const;

    void OnDrawGizmos(Engine::Gizmos& gizmos) override;

private:
    std::vector<std::unique_ptr<GizmoDataBase>> _allGizmos;
};
