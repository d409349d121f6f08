/*
 * Keeps colliders in Box2D's dynamic tree and moves the bodies at each fixed step. Adding or
 * moving a collider only puts it on the stale list; Near brings the tree up to date before it
 * searches. Overlapping then narrows Near's candidates by their exact shapes. Both answer from one
 * buffer, which the next query overwrites.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/clock.h"
#include "engine/physics/rigidbody.h"

namespace Engine {
namespace {

b2AABB ToBox(const Rect& rect)
{
    return {{rect.Min.x, rect.Min.y}, {rect.Max.x, rect.Max.y}};
}

template <class Visit>
struct TreeVisitor {
    Visit Call;

    bool QueryCallback(int proxy)
    {
        Call(proxy);
        // True tells the tree to go on searching.
        return true;
    }
};

} // namespace

void PhysicsWorld::Add(Collider2D& collider)
{
    collider._serial = ++_lastSerial;
    collider._isStale = true;
    _stale.push_back(&collider);
}

void PhysicsWorld::Remove(Collider2D& collider)
{
    // The list and the tree both hold plain pointers, so the collider has to leave both. Resetting
    // the proxy also makes MarkStale ignore it from here on.
    if (std::exchange(collider._isStale, false))
        std::erase(_stale, &collider);
    if (collider._proxy != Collider2D::NoProxy)
        _tree.DestroyProxy(std::exchange(collider._proxy, Collider2D::NoProxy));
}

void PhysicsWorld::MarkStale(Collider2D& collider)
{
    // A collider just added has no proxy but is already on the list, and a disabled one must not
    // get onto it.
    if (collider._proxy != Collider2D::NoProxy && !std::exchange(collider._isStale, true))
        _stale.push_back(&collider);
}

void PhysicsWorld::Add(Rigidbody2D& body)
{
    _bodies.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody2D& body)
{
    std::erase(_bodies, &body);
}

void PhysicsWorld::CatchUp()
{
    for (Collider2D* collider : _stale) {
        const Vec2 before = collider->_placed.Center;
        collider->_placed = collider->WorldShape();
        collider->_isStale = false;
        const b2AABB box = ToBox(collider->_placed.Bounds());
        const Vec2 moved = collider->_placed.Center - before;
        // The tree asserts on bounds that are not numbers; such a collider keeps its old place, where it meets nothing.
        if (!box.IsValid())
            continue;
        // The tree stretches a box along the movement it is told of. A shift of 0.5 is passed on,
        // but a jump of 20 counts as none, or the box would reach far beyond the collider.
        if (collider->_proxy == Collider2D::NoProxy)
            collider->_proxy = _tree.CreateProxy(box, collider);
        else
            _tree.MoveProxy(collider->_proxy, box, glm::length(moved) < 1 ? b2Vec2(moved.x, moved.y) : b2Vec2(0, 0));
    }
    _stale.clear();
}

std::span<Collider2D* const> PhysicsWorld::Near(const Rect& bounds, LayerMask mask)
{
    CatchUp();
    _found.clear();
    const auto collect = [&](int proxy) {
        auto* collider = static_cast<Collider2D*>(_tree.GetUserData(proxy));
        // The layer is read at query time, so changing it needs no update of the tree.
        if (mask & Layers::MaskOf(collider->Node().Layer))
            _found.push_back(collider);
    };
    TreeVisitor<decltype(collect)> visitor{collect};
    _tree.Query(&visitor, ToBox(bounds));
    return _found;
}

std::span<Collider2D* const> PhysicsWorld::Overlapping(const Shape& area, LayerMask mask)
{
    Near(area.Bounds(), mask);
    // The tree compares enlarged boxes, so its candidates may not touch the area at all.
    std::erase_if(_found, [&](const Collider2D* collider) { return !area.Overlaps(collider->_placed); });
    // The tree's own order depends on how it is built; serials grow with each enabling and give a
    // stable one.
    std::ranges::sort(_found, {}, &Collider2D::_serial);
    return _found;
}

void PhysicsWorld::OnPhase(Phase phase)
{
    if (phase != Phase::FixedStep)
        return;
    // By index: whoever hears of a move may switch a body off.
    for (std::size_t i = 0; i < _bodies.size(); ++i)
        _bodies[i]->Advance(Time::FixedDelta);
}

} // namespace Engine
