/*
 * Each Add call checks its figures and puts a shape object, stamped with the time of its making,
 * at the end of one shared list. Every draw pass first throws out the shapes whose time is up and
 * then draws the rest in the order they were added. Between passes nothing expires by itself, so
 * the list and its count can still hold shapes that are past their time.
 */
#include "services/gizmos_editor.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace {

class CircleGizmoData final : public GizmoDataBase {
public:
    CircleGizmoData(Vec2 center, float radius, float duration, Color color)
        : GizmoDataBase(duration, color), _center(center), _radius(radius)
    {
    }

    void DrawGizmo(Engine::Gizmos gizmos) const override
    {
        gizmos.Color = _color;
        gizmos.DrawWireCircle(_center, _radius);
    }

private:
    Vec2 _center;
    float _radius;
};

class RayGizmoData final : public GizmoDataBase {
public:
    RayGizmoData(Vec2 origin, Vec2 direction, float distance, float duration, Color color)
        : GizmoDataBase(duration, color),
          _origin(origin),
          _direction(Engine::Normalized(direction)),
          _distance(distance)
    {
    }

    void DrawGizmo(Engine::Gizmos gizmos) const override
    {
        gizmos.Color = _color;
        gizmos.DrawLine(_origin, _origin + _direction * _distance);
    }

private:
    Vec2 _origin;
    Vec2 _direction;
    float _distance;
};

class BoxGizmoData final : public GizmoDataBase {
public:
    BoxGizmoData(Vec2 center, Vec2 size, float angle, float duration, Color color)
        : GizmoDataBase(duration, color), _center(center), _size(size), _angle(angle)
    {
    }

    void DrawGizmo(Engine::Gizmos gizmos) const override
    {
        gizmos.Color = _color;
        // The box is drawn around its own origin, and the matrix turns it and moves it to the
        // centre. The angle is kept in radians and converted here: 1.5708 becomes 90 degrees, and
        // a box of 2 by 4 then covers 4 by 2.
        gizmos.Matrix = Engine::Affine::From(_center, glm::degrees(_angle), Vec2(1));
        gizmos.DrawWireBox(Vec2(0), _size);
    }

private:
    Vec2 _center;
    Vec2 _size;
    float _angle;
};

bool IsPositive(float value, std::string_view complaint)
{
    if (value <= 0)
        Log::Warning(complaint);
    return value > 0;
}

// Asked first in each Add method, so a shape with both a bad duration and a bad size gives one
// warning, not two.
bool Lasts(float duration)
{
    return IsPositive(duration, "显示时长必须大于0");
}

} // namespace

GizmoDataBase::GizmoDataBase(float duration, Color color)
    : _color(color), _startTime(Engine::Time::Now()), _duration(duration)
{
}

bool GizmoDataBase::IsExpired() const
{
    // The end itself counts as expired: a shape added at 10.5 for 2 seconds is gone at 12.5.
    return _duration <= Engine::Time::Now() - _startTime;
}

void GizmosEditor::AddCircleGizmo(Vec2 center, float radius, float duration, std::optional<Color> color)
{
    if (Lasts(duration))
        _allGizmos.push_back(
            std::make_unique<CircleGizmoData>(center, radius, duration, color.value_or(Color::Red.WithAlpha(0.5f))));
}

void GizmosEditor::AddRayGizmo(Vec2 origin, Vec2 direction, float distance, float duration, std::optional<Color> color)
{
    if (Lasts(duration) && IsPositive(distance, "射线长度必须大于0")) {
        _allGizmos.push_back(std::make_unique<RayGizmoData>(origin, direction, distance, duration,
                                                            color.value_or(Color::Blue.WithAlpha(0.5f))));
    }
}

void GizmosEditor::AddBoxGizmo(Vec2 center, Vec2 size, float angle, float duration, std::optional<Color> color)
{
    // The smaller side stands for both: a size of (4, 0) gives 0 and is refused.
    if (Lasts(duration) && IsPositive(std::min(size.x, size.y), "矩形宽和高必须大于0")) {
        _allGizmos.push_back(std::make_unique<BoxGizmoData>(center, size, angle, duration,
                                                            color.value_or(Color::Green.WithAlpha(0.5f))));
    }
}

void GizmosEditor::CleanExpiredGizmos()
{
    std::erase_if(_allGizmos, [](const auto& shape) { return shape->IsExpired(); });
}

void GizmosEditor::DrawAllGizmos(const Engine::Gizmos& gizmos) const
{
    // Expiry is not looked at here; a caller that wants only live shapes has to clean the list
    // first, as OnDrawGizmos does.
    for (const auto& shape : _allGizmos)
        shape->DrawGizmo(gizmos);
}

void GizmosEditor::OnDrawGizmos(Engine::Gizmos& gizmos)
{
    CleanExpiredGizmos();
    DrawAllGizmos(gizmos);
}
