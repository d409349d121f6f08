/*
 * Checks the 2D physics queries and body movement against small scenes whose distances can be
 * worked out by hand. Overlap queries and casts are asked right after objects are placed, moved or
 * switched off, with no step between, so they have to see the current scene. Steps are needed just
 * where a body moves by itself.
 */
#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;

class PhysicsTest : public EngineFixture {
public:
    static CircleCollider2D& Ball(Vec2 position, float radius, int layer = 0)
    {
        SceneObject& object = SceneObject::Create("Ball");
        object.Layer = layer;
        object.SetPosition(position);
        auto& collider = object.AddComponent<CircleCollider2D>();
        collider.SetRadius(radius);
        return collider;
    }
};

TEST_F(PhysicsTest, OverlapsFollowMovesSwitchesAndLayers)
{
    CircleCollider2D& first = Ball({1, 1}, 0.1f);
    CircleCollider2D& second = Ball({1, -1}, 0.1f, 3);
    using Found = std::vector<Collider2D*>;

    // The thin box lies along the diagonal through (1, 1) and reaches 2 from the origin; the other
    // ball sits on the opposite diagonal.
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 0}, {4, 0.2f}, 45), Found{&first});
    // Both centres are 1.414 away, so with radius 0.1 the balls begin at 1.314, between the two
    // query radii.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1.3f), Found{});
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1.4f), (Found{&first, &second}));
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1.4f, Layers::MaskOf(3)), Found{&second});
    std::array<Collider2D*, 1> room{};
    // Both balls match, but the count stops at the size of the buffer.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 2, room), 1);

    for (const float x : {9.0f, 20.0f}) {
        first.Node().SetPosition(Vec2(x, 0));
        EXPECT_EQ(Physics2D::OverlapPointAll({x, 0.05f}), Found{&first});
    }
    first.Node().SetActive(false);
    second.SetComponentEnabled(false);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 100), Found{});
}

TEST_F(PhysicsTest, ClosestPointRespectsOffsetAndScale)
{
    // Scale doubles width and offset alike, so the box covers x from 1 to 3 and y from -2 to 2.
    SceneObject& wall = InstantiateYaml("{scale: [2, 1], BoxCollider2D: {Size: [1, 4], Offset: [1, 0]}}");
    const auto& box = wall.RequireComponent<Collider2D>();
    EXPECT_EQ(box.ClosestPoint({10, 1}), Vec2(3, 1));
    EXPECT_EQ(box.ClosestPoint({-5, 9}), Vec2(1, 2));
    EXPECT_EQ(box.ClosestPoint({2.5f, 1}), Vec2(2.5f, 1));
}

TEST_F(PhysicsTest, CastListsObstaclesNearestFirstAndLetsOverlappingBodiesPart)
{
    SceneObject& mover = InstantiateYaml("{Rigidbody2D: {}, children: [{name: Hit, CircleCollider2D: {Radius: 0.5}}]}");
    const auto& body = mover.RequireComponent<Rigidbody2D>();
    InstantiateYaml("{position: [5, 0], BoxCollider2D: {Size: [1, 9]}}");
    Ball({3, 0}, 0.5f);
    Ball({2, 0}, 0.5f).IsTrigger = true;
    Ball({2, 1.1f}, 0.5f);

    std::vector<CastHit2D> hits;
    // The near ball is touched after 3 - 0.5 - 0.5 = 2, just out of reach. The trigger is passed
    // over, and the ball at height 1.1 clears the radii's sum of 1.
    EXPECT_EQ(body.Cast({1, 0}, {}, hits, 1.9f), 0);
    ASSERT_EQ(body.Cast({1, 0}, {}, hits, 10), 2);
    EXPECT_NEAR(hits[0].Distance, 2, 1e-3);
    EXPECT_NEAR(hits[1].Distance, 4, 1e-3);
    EXPECT_NEAR(hits[1].Normal.x, -1, 1e-3);

    // The body now overlaps the box, whose right face at 5.5 is the nearest way out, and the
    // normal points that way.
    mover.SetPosition(Vec2(5.3f, 3));
    ASSERT_EQ(body.Cast({1, 0}, {}, hits, 0.1f), 1);
    EXPECT_EQ(hits[0].Normal, Vec2(1, 0));
}

TEST_F(PhysicsTest, MovePositionOverridesOneStepOfVelocity)
{
    auto& body = SceneObject::Create("Body").AddComponent<Rigidbody2D>();
    body.Velocity = {1, 0};
    body.MovePosition({0, 7});
    Step();
    EXPECT_EQ(body.Position(), Vec2(0, 7));
    Step(10);
    // The velocity outlives the override: ten steps of 0.02 seconds at speed 1 give 0.2.
    EXPECT_NEAR(body.Position().x, 0.2f, 1e-5);
}

} // namespace
