#pragma once

#include "game/units/character.h"

namespace Engine {
class Collider2D;
}

class FightCharacterBase;

/// Leads from a collider that a query has found to the fighter whose body it is.
class CHitColliderComponent final : public Engine::Component {
public:
    Handle<FightCharacterBase> Target;
    DESCRIBE_FIELDS(Target)
};

enum class HitRangeType { Point, Colliders };
DESCRIBE_ENUM(HitRangeType, Point, Colliders)

/// A fighter's body as blows see it: a circle of its size about one point, or a set of colliders.
class CHitRangeComponent final : public CharacterComponentBase {
public:
    DESCRIBE_FIELDS(_rangeType, _hitPoint, _hitColliders)

    Vec3 GetNearestHitPoint(Vec3 position) const;
    void SetColliders(std::vector<Handle<Engine::Collider2D>> colliders) { _hitColliders = std::move(colliders); }
    /// Puts the listed colliders on that layer, whatever the range type.
    void UpdateMask(int layer);

protected:
    void OnCStart() override { UpdateMask(Node().Layer); }

private:
    Vec3 GetPointHitPosition(Vec3 position) const;
    Vec3 GetCollidersHitPosition(Vec3 position) const;

    HitRangeType _rangeType = HitRangeType::Point;
    /// In the character's own space.
    Vec3 _hitPoint{0};
    std::vector<Handle<Engine::Collider2D>> _hitColliders;
};
