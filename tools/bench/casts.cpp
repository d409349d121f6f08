/*
 * Times the same crowd of moving circles in two ways, to show what the engine adds to the cost of
 * casting. One way gives each walker a body and a collider and casts through the engine; the other
 * keeps the walkers in a bare Box2D tree and calls the shape cast directly. In both, a step first
 * casts for every walker and then moves them all.
 */
#include "bench.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>

namespace Bench {
namespace {

constexpr float Radius = 0.125f;
constexpr float Stride = 0.02f;
constexpr int Steps = 200;

struct Walker {
    Vec2 Place;
    Vec2 Heading;
};

/// The same crowd at every call: about four to a tile, walking every way at a tile a second.
std::vector<Walker> Crowd(int count)
{
    // Seeding anew gives both measurements the same walkers.
    Engine::Random::Seed(1);
    // The area is a quarter of the count: 400 walkers get a square of 10 by 10, which makes four
    // to a tile.
    const float side = std::sqrt(static_cast<float>(count)) / 2;
    std::vector<Walker> crowd;
    for (int i = 0; i < count; ++i)
        crowd.push_back({{Engine::Random::Value() * side, Engine::Random::Value() * side},
                         Engine::Normalized(Engine::Random::InsideUnitCircle())});
    return crowd;
}

b2Vec2 ToBox2D(Vec2 vector)
{
    return {vector.x, vector.y};
}

b2AABB Around(Vec2 place, float reach)
{
    return {ToBox2D(place - reach), ToBox2D(place + reach)};
}

/// Casts one walker against each that the tree finds near it.
struct BareCast {
    const b2DynamicTree& Tree;
    const Walker& Self;

    bool QueryCallback(int proxy) const
    {
        const auto& other = *static_cast<const Walker*>(Tree.GetUserData(proxy));
        // A walker's own box always overlaps its query. Answering true lets the query go on, while
        // false would end it.
        if (&other == &Self)
            return true;
        // For Box2D a circle is a single point with a radius, so both shapes can share this
        // centre.
        const b2Vec2 centre(0, 0);
        b2ShapeCastInput input;
        input.proxyA.Set(&centre, 1, Radius);
        input.proxyB.Set(&centre, 1, Radius);
        input.transformA.Set(ToBox2D(other.Place), 0);
        input.transformB.Set(ToBox2D(Self.Place), 0);
        // Only the casting walker moves; the other stands still for the cast. The output is
        // dropped, as only the time matters.
        input.translationB = ToBox2D(Self.Heading * Stride);
        b2ShapeCastOutput output;
        b2ShapeCast(&output, &input);
        return true;
    }
};

} // namespace

Timing MeasureEngineCasts(int bodies)
{
    Engine::Runtime runtime({});
    std::vector<Engine::Rigidbody2D*> moving;
    for (const Walker& walker : Crowd(bodies)) {
        SceneObject& object = SceneObject::Create("Walker");
        object.SetPosition(walker.Place);
        moving.emplace_back(&object.AddComponent<Engine::Rigidbody2D>())->Velocity = walker.Heading;
        object.AddComponent<Engine::CircleCollider2D>().SetRadius(Radius);
    }
    // Lives outside the step, so that its memory can be used again by the next cast.
    std::vector<Engine::CastHit2D> hits;
    const auto step = [&] {
        for (const Engine::Rigidbody2D* body : moving)
            body->Cast(body->Velocity, {}, hits, Stride);
        runtime.Step(Engine::Time::FixedDelta);
    };
    return Measure(Steps, step);
}

Timing MeasureBareCasts(int bodies)
{
    std::vector<Walker> crowd = Crowd(bodies);
    b2DynamicTree tree;
    std::vector<int> proxies;
    // The tree keeps the address of each walker, so `crowd` must not grow or move from here on.
    for (Walker& walker : crowd)
        proxies.push_back(tree.CreateProxy(Around(walker.Place, Radius), &walker));

    const auto step = [&] {
        for (const Walker& walker : crowd) {
            BareCast cast{tree, walker};
            // Widened by the stride, so that it covers all that the walker can touch in this step:
            // 0.125 + 0.02 to each side.
            tree.Query(&cast, Around(walker.Place, Radius + Stride));
        }
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            crowd[i].Place += crowd[i].Heading * Stride;
            // The tree stores enlarged boxes, so most short moves need no change to it. The
            // displacement tells it which way to enlarge a box that it has to replace.
            tree.MoveProxy(proxies[i], Around(crowd[i].Place, Radius), ToBox2D(crowd[i].Heading * Stride));
        }
    };
    return Measure(Steps, step);
}

} // namespace Bench
