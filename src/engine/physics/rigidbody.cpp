/*
 * Moves its object at fixed steps and casts its colliders ahead to find obstacles. Advance sets
 * the position without casting, so a caller that wants to stop at an obstacle has to ask Cast
 * first.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"

namespace Engine {

Vec2 Rigidbody2D::Position() const
{
    return Node().WorldTransform().Origin;
}

int Rigidbody2D::Cast(Vec2 direction, const ContactFilter2D& filter, std::vector<CastHit2D>& hits, float distance) const
{
    hits.clear();
    direction = Normalized(direction);
    const Vec2 way = direction * distance;
    for (const Collider2D* own : _colliders) {
        if (own->IsTrigger)
            continue;
        const Shape shape = own->WorldShape();
        const Rect start = shape.Bounds();
        // The box covers the whole way: (0, 0) to (1, 1) moved by (3, -2) gives (0, -2) to (4, 1).
        const Rect swept{glm::min(start.Min, start.Min + way), glm::max(start.Max, start.Max + way)};
        // Near answers from the world's shared buffer, so nothing inside this loop may start
        // another query.
        for (Collider2D* other : Shared<PhysicsWorld>().Near(swept, filter.Mask)) {
            if (other->Body() == this || (other->IsTrigger && !filter.UseTriggers))
                continue;
            const auto contact = CastShape(shape, direction, distance, other->_placed);
            if (!contact)
                continue;
            // Hits stay sorted from near to far, and equal distances keep the order in which they
            // were found.
            const auto place = std::ranges::upper_bound(hits, contact->Distance, {}, &CastHit2D::Distance);
            hits.insert(place, {other, contact->Distance, contact->Normal});
        }
    }
    return static_cast<int>(hits.size());
}

void Rigidbody2D::OnCreated()
{
    // Colliders enabled before this body existed join it now; the others do so when they are
    // enabled.
    for (Collider2D* collider : Node().GetComponentsInChildren<Collider2D>()) {
        if (collider->IsActiveAndEnabled())
            collider->JoinBody();
    }
}

void Rigidbody2D::OnEnabled()
{
    Shared<PhysicsWorld>().Add(*this);
}

void Rigidbody2D::OnDisabled()
{
    Shared<PhysicsWorld>().Remove(*this);
    Velocity = Vec2(0);
    _destination.reset();
}

void Rigidbody2D::Advance(float seconds)
{
    // A destination goes before velocity and serves one step only. It is cleared before the move,
    // so a new one set in response to that move is kept.
    if (_destination)
        Node().SetPosition(*std::exchange(_destination, std::nullopt));
    else if (Velocity != Vec2(0))
        Node().SetPosition(Position() + Velocity * seconds);
}

} // namespace Engine
