#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

#include <span>
#include <vector>

/// Overlap queries and the layer matrix. A query finds active, enabled colliders, triggers included, once each and in
/// the order in which they were enabled. The pointers last until the end of the frame.
namespace Engine::Physics2D {

/// The room that a body should keep between itself and an obstacle.
inline constexpr float DefaultContactOffset = 0.01f;

/// These fill the caller's buffer, drop the surplus and answer the count. They allocate nothing.
int Overlap(const Shape& area, std::span<Collider2D*> results, LayerMask mask = Layers::All);
int OverlapBox(Vec2 center, Vec2 size, float degrees, std::span<Collider2D*> results, LayerMask mask = Layers::All);
int OverlapCircle(Vec2 center, float radius, std::span<Collider2D*> results, LayerMask mask = Layers::All);

std::vector<Collider2D*> OverlapAll(const Shape& area, LayerMask mask = Layers::All);
std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float degrees, LayerMask mask = Layers::All);
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = Layers::All);
std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask = Layers::All);

/// No two layers collide until they are set to. The relation is mutual.
void SetLayersCollide(int first, int second, bool collide = true);
/// Empty for an index that is no layer.
LayerMask GetLayerCollisionMask(int layer);

} // namespace Engine::Physics2D

namespace Engine {

void RegisterPhysicsClasses();

} // namespace Engine
