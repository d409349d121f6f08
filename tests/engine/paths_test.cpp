/*
 * Checks that a route is answered one step after the request, bends around blocked ground and ends
 * exactly where asked. The fixture pairs a finder, whose grid is 40 by 40 nodes of 0.2, with a
 * requester. Ground gets blocked either by scanning colliders or directly by SetWalkable, and the
 * tests then judge the waypoints that come back.
 */
#include "engine/paths/path_finder.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;

class PathsTest : public EngineFixture {
public:
    PathsTest() { Finder.Grid.SetDimensions(40, 40, 0.2f); }

    // The callback fills a local by reference, so it has to run before this returns. A request
    // that stays unanswered yields an empty list.
    std::vector<Vec3> Route(Vec2 start, Vec2 end)
    {
        std::vector<Vec3> answer;
        Requester.StartPath({start, 0}, {end, 0}, [&](const std::vector<Vec3>& route, int) { answer = route; });
        EXPECT_TRUE(answer.empty());
        Step();
        return answer;
    }

    PathFinder& Finder = SceneObject::Create("Finder").AddComponent<PathFinder>();
    PathRequester& Requester = SceneObject::Create("Walker").AddComponent<PathRequester>();
};

TEST_F(PathsTest, RoutesBendAroundScannedObstaclesAndEndExactly)
{
    InstantiateYaml("BoxCollider2D: {Size: [1, 4]}");
    InstantiateYaml("{position: [0, 3], BoxCollider2D: {IsTrigger: true}}");
    // Until a scan has run, the grid knows nothing of the box at the origin and the route keeps
    // its two points.
    EXPECT_EQ(Route({-2, 0}, {2, 0}).size(), 2U);

    const Routine scan = Spawn(Finder, Finder.ScanAsync());
    EXPECT_TRUE(scan.IsRunning());
    ASSERT_TRUE(RunUntil([&] { return !scan.IsRunning(); }));
    // A trigger does not block, even after the scan.
    EXPECT_EQ(Route({-2, 3}, {2, 3}).size(), 2U);

    // The grid ends at x = 4, so the second goal lies outside it.
    for (const Vec2& end : {Vec2(2.03f, 0.01f), Vec2(30, 1)}) {
        const std::vector<Vec3> route = Route({-2, 0}, end);
        ASSERT_GE(route.size(), 3U);
        EXPECT_LE(route.size(), 5U);
        EXPECT_EQ(route.front(), Vec3(-2, 0, 0));
        EXPECT_EQ(route.back(), Vec3(end, 0));
        for (std::size_t i = 1; i < route.size(); ++i) {
            // The rectangle is slightly smaller than the 1 by 4 box, so a route may graze its
            // edge.
            for (float t = 0; t <= 1; t += 0.01f)
                EXPECT_FALSE(Rect::FromCenter({0, 0}, {0.8f, 3.9f}).Contains(Lerp(route[i - 1], route[i], t)));
        }
    }
    EXPECT_EQ(Route({-2, 0}, {0.3f, 0}).back(), Vec3(0.3f, 0, 0));
}

TEST_F(PathsTest, AWalkFromBlockedGroundLeavesItTowardsTheEnd)
{
    for (int y = 16; y <= 24; ++y) {
        for (int x = 16; x <= 24; ++x)
            Finder.Grid.SetWalkable({x, y}, false);
    }
    // Near the block's left edge, where the nearest open node lies behind.
    const Vec2 start = Finder.Grid.PositionOf({17, 20});
    for (const Vec2& end : {Vec2(4, 0.1f), Vec2(3, -3.5f), Vec2(2, 3)}) {
        const std::vector<Vec3> route = Route(start, end);
        ASSERT_GE(route.size(), 2U);
        EXPECT_EQ(route.front(), Vec3(start, 0));
        EXPECT_EQ(route.back(), Vec3(end, 0));
        for (const Vec3& point : route)
            EXPECT_GE(point.x, start.x) << "it stepped back out of the block";
    }
}

TEST_F(PathsTest, WithoutAWayTheRouteIsStraight)
{
    // One open node inside a blocked ring two nodes thick cannot be reached.
    for (int y = 18; y <= 22; ++y) {
        for (int x = 18; x <= 22; ++x)
            Finder.Grid.SetWalkable({x, y}, x == 20 && y == 20);
    }
    EXPECT_EQ(Route({-3, 0}, Finder.Grid.PositionOf({20, 20})).size(), 2U);
    // The nodes span -4 to 4, so the last centre is 4 - 0.1 = 3.9.
    EXPECT_NEAR(Finder.Grid.GetNearest({100, 0.05f, 0}).x, 3.9f, 1e-4);
}

} // namespace
