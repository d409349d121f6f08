#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace Engine {

class Rigidbody2D;

/// A shape that queries find, on its object's layer, for as long as it is active and enabled. It follows its object
/// and belongs to the nearest body on or above it.
class Collider2D : public Component {
public:
    /// A trigger is found by overlaps, but stops no body and blocks no path.
    bool IsTrigger = false;

    /// The shape's centre in its object's space.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    virtual Shape WorldShape() const = 0;
    /// The point itself when it lies inside.
    Vec2 ClosestPoint(Vec2 point) const { return WorldShape().ClosestPoint(point); }
    /// Null for a fixed collider.
    Rigidbody2D* Body() const { return _body.Get(); }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("IsTrigger", self.IsTrigger);
        visit("Offset", self._offset);
    }

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    static constexpr int NoProxy = -1;

    void JoinBody();

    Vec2 _offset{0};
    Handle<Rigidbody2D> _body;
    /// The shape as the world last saw it.
    Shape _placed;
    int _proxy = NoProxy;
    bool _isStale = false;
    std::uint64_t _serial = 0;
};

class BoxCollider2D final : public Collider2D {
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    Shape WorldShape() const override;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& visit)
    {
        Collider2D::VisitFields(self, visit);
        visit("Size", self._size);
    }

private:
    Vec2 _size{1};
};

/// Stays a circle under uneven scale, taking the larger factor.
class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    Shape WorldShape() const override;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& visit)
    {
        Collider2D::VisitFields(self, visit);
        visit("Radius", self._radius);
    }

private:
    float _radius = 0.5f;
};

} // namespace Engine
