/*
 * Offers the overlap queries on top of PhysicsWorld and keeps the matrix of colliding layers. The
 * queries build a shape and end in Overlap or OverlapAll, which copy the world's answer out of its
 * reused buffer, so that a later query cannot change it.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/class_registry.h"

namespace Engine {
namespace {

// Each row is the mask of the layers that its own layer collides with.
struct LayerMatrix {
    std::array<LayerMask, Layers::Count> Rows{};
};

} // namespace

int Physics2D::Overlap(const Shape& area, std::span<Collider2D*> results, LayerMask mask)
{
    const auto found = Shared<PhysicsWorld>().Overlapping(area, mask);
    // With 40 found and room for 32, the 32 enabled earliest are copied and the answer is 32.
    const std::size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

int Physics2D::OverlapBox(Vec2 center, Vec2 size, float degrees, std::span<Collider2D*> results, LayerMask mask)
{
    return Overlap(Shape::Box(center, size, degrees), results, mask);
}

int Physics2D::OverlapCircle(Vec2 center, float radius, std::span<Collider2D*> results, LayerMask mask)
{
    return Overlap(Shape::Circle(center, radius), results, mask);
}

std::vector<Collider2D*> Physics2D::OverlapAll(const Shape& area, LayerMask mask)
{
    const auto found = Shared<PhysicsWorld>().Overlapping(area, mask);
    return {found.begin(), found.end()};
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float degrees, LayerMask mask)
{
    return OverlapAll(Shape::Box(center, size, degrees), mask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, LayerMask mask)
{
    return OverlapAll(Shape::Circle(center, radius), mask);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, LayerMask mask)
{
    // A point is asked for as a circle of radius zero.
    return OverlapCircleAll(point, 0, mask);
}

void Physics2D::SetLayersCollide(int first, int second, bool collide)
{
    auto& rows = Shared<LayerMatrix>().Rows;
    // Setting layers 3 and 5 changes row 3 and row 5, so one row is enough to answer for a layer.
    // An index without a row makes `at` throw.
    for (const auto& [row, column] : {std::pair(first, second), std::pair(second, first)})
        rows.at(row) = collide ? rows.at(row) | Layers::MaskOf(column) : rows.at(row) & ~Layers::MaskOf(column);
}

LayerMask Physics2D::GetLayerCollisionMask(int layer)
{
    // The mask is zero for an index that is no layer, which keeps the unchecked access within the
    // array.
    return Layers::MaskOf(layer) != 0 ? Shared<LayerMatrix>().Rows[layer] : 0;
}

void RegisterPhysicsClasses()
{
    ClassRegistry::Register<BoxCollider2D, CircleCollider2D, Rigidbody2D>();
}

} // namespace Engine
