#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

#include <vector>

namespace Engine {

/// A collider that a body would run into.
struct CastHit2D {
    Collider2D* Collider = nullptr;
    float Distance = 0;
    /// Out of the collider that was hit.
    Vec2 Normal{0};
};

/// Which colliders a cast sees.
struct ContactFilter2D {
    LayerMask Mask = Layers::All;
    bool UseTriggers = false;
};

/// A kinematic body: after each fixed step it moves its object by its velocity. Nothing pulls, turns or stops it;
/// whoever drives it casts ahead and chooses the velocity.
class Rigidbody2D final : public Component {
public:
    /// World units per second.
    Vec2 Velocity{0};

    Vec2 Position() const;
    /// The next move of the bodies ends exactly there, whatever the velocity.
    void MovePosition(Vec2 position) { _destination = position; }

    /// Fills `hits` with what the body's solid colliders would meet along the direction, nearest first, and answers
    /// their number. A collider that they overlap already is met at distance 0, with the normal that leads out of it.
    int Cast(Vec2 direction, const ContactFilter2D& filter, std::vector<CastHit2D>& hits, float distance) const;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Collider2D;
    friend class PhysicsWorld;

    void Advance(float seconds);

    std::optional<Vec2> _destination;
    std::vector<Collider2D*> _colliders;
};

} // namespace Engine
