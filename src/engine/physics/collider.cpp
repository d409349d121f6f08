/*
 * Registers colliders with the physics world and their bodies, and works out their shapes in world
 * space. Enabling does both and disabling undoes both, while a changed offset, size or radius only
 * marks the collider stale through OnMoved.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

void Collider2D::SetOffset(Vec2 offset)
{
    _offset = offset;
    OnMoved();
}

void Collider2D::OnEnabled()
{
    Shared<PhysicsWorld>().Add(*this);
    JoinBody();
}

void Collider2D::OnDisabled()
{
    Shared<PhysicsWorld>().Remove(*this);
    if (_body)
        std::erase(_body->_colliders, this);
    _body = nullptr;
}

void Collider2D::OnMoved()
{
    Shared<PhysicsWorld>().MarkStale(*this);
}

void Collider2D::JoinBody()
{
    // Rigidbody2D::OnCreated calls this too, so a collider that has its body must not be listed a
    // second time.
    if (_body)
        return;
    _body = Node().GetComponentInParent<Rigidbody2D>();
    if (_body)
        _body->_colliders.push_back(this);
}

void BoxCollider2D::SetSize(Vec2 size)
{
    _size = size;
    OnMoved();
}

Shape BoxCollider2D::WorldShape() const
{
    const Affine& world = Node().WorldTransform();
    const Vec2 scale(glm::length(world.X), glm::length(world.Y));
    // The shape takes half extents: a size of (2, 1) at scale 3 gives (3, 1.5). A zero scale
    // leaves no direction to normalise, hence the fixed axis.
    return {world.Point(Offset()), glm::abs(_size) * scale / 2.0f, scale.x > 0 ? world.X / scale.x : Vec2(1, 0), 0};
}

void CircleCollider2D::SetRadius(float radius)
{
    _radius = radius;
    OnMoved();
}

Shape CircleCollider2D::WorldShape() const
{
    const Affine& world = Node().WorldTransform();
    return Shape::Circle(world.Point(Offset()), _radius * std::max(glm::length(world.X), glm::length(world.Y)));
}

} // namespace Engine
