/*
 * Finds the point of a body that is nearest to a given position, either on a circle or on the
 * listed colliders, and moves those colliders to another layer on request.
 */
#include "game/units/hit_range_component.h"

#include "engine/physics/collider.h"

Vec3 CHitRangeComponent::GetNearestHitPoint(Vec3 position) const
{
    switch (_rangeType) {
    case HitRangeType::Point:
        return GetPointHitPosition(position);
    case HitRangeType::Colliders:
        return GetCollidersHitPosition(position);
    }
    return position;
}

void CHitRangeComponent::UpdateMask(int layer)
{
    for (const auto& collider : _hitColliders) {
        // The character's own node keeps its layer, even when one of the colliders sits on it.
        if (collider && &collider->Node() != &Node())
            collider->Node().Layer = layer;
    }
}

Vec3 CHitRangeComponent::GetPointHitPosition(Vec3 position) const
{
    const Vec3 center(Node().WorldTransform().Point(_hitPoint), Node().Position().z + _hitPoint.z);
    const float size = Character().SizeRange;
    const Vec3 way = position - center;
    // Too close to the centre there is no direction to normalize. The limit is on the squared
    // distance, so it is about 0.03 units.
    if (size <= 0 || glm::dot(way, way) <= 0.001f)
        return center;
    // `SizeRange` is a diameter: 2 puts the point 1 from the centre.
    return center + Engine::Normalized(way) * size * 0.5f;
}

Vec3 CHitRangeComponent::GetCollidersHitPosition(Vec3 position) const
{
    if (_hitColliders.empty())
        return position;

    float least = std::numeric_limits<float>::infinity();
    Vec3 nearest(least);
    for (const auto& collider : _hitColliders) {
        if (!collider)
            continue;
        const Vec3 point(collider->ClosestPoint(position), 0);
        if (const float distance = glm::distance(position, point); distance < least) {
            least = distance;
            nearest = point;
        }
    }
    return nearest;
}
