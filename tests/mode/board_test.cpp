/*
 * Checks the grid's geometry, the dragging of the camera and the state of the board at the start
 * of a run. The first test works on a bare grid; the other two start a whole game.
 */
#include "engine/render/camera.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/ui_events.h"
#include "support/game/game_fixture.h"

namespace {

using Board = GameFixture;

TEST_F(Board, TilesTakeTheirLeftAndLowerEdgeAndVisitsStayOnTheGrid)
{
    SceneObject& object = InstantiateYaml("{position: [10, 0], GBlockGeneral: {XYCount: [6, 5], BlockSize: [2, 1]}}");
    const auto& grid = object.RequireComponent<GBlockGeneral>();
    // Tile (0, 0) is centred on the object at (10, 0) and covers x from 9 to 11 and y from -0.5 to
    // 0.5. Six columns of 2 end at x = 21, which is already off the grid.
    EXPECT_EQ(grid.WorldToGrid({9, -0.5f}), Vec2i(0, 0));
    EXPECT_EQ(grid.WorldToGrid({8.99f, 0}), NoTile);
    EXPECT_EQ(grid.WorldToGrid({21, 0}), NoTile);
    object.SetLocalRotation(90);
    // Turned back by 90 degrees, the offset (-3, 4) becomes (4, 3) in the grid's own axes: column
    // (4 + 1) / 2, rounded down to 2, and row 3.
    EXPECT_EQ(grid.WorldToGrid({7, 4}), Vec2i(2, 3));

    std::vector<Vec2i> visited;
    // The corners may come in either order and are cut to the grid: 9 becomes 5 and -3 becomes 0.
    grid.ForMinMax([&](Vec2i tile) { visited.push_back(tile); }, Vec2i(9, 1), Vec2i(4, -3));
    EXPECT_THAT(visited, testing::ElementsAre(Vec2i(4, 0), Vec2i(4, 1), Vec2i(5, 0), Vec2i(5, 1)));

    const auto isOnGrid = [&](Vec2i tile) { return grid.Contains(tile); };
    EXPECT_TRUE(grid.AllSquare({0, 0}, isOnGrid));
    EXPECT_EQ(grid.CheckPositions({0, 0}, GBlockGeneral::CrossOffsets, isOnGrid), 2);
    EXPECT_FALSE(grid.AllVertical(-1, isOnGrid));
    EXPECT_EQ(grid.GetRandomFilterCoordinate(std::not_fn(isOnGrid)), NoTile);
}

TEST_F(Board, DragsAddUpAndStopAtTheEndsAlsoInAPause)
{
    GameModeDefault& mode = StartGame();
    mode.SetGameSpeed(0);
    const auto dragBy = [&](std::initializer_list<float> distances) {
        for (const float distance : distances)
            Event::Bus().TriggerEvent(Event::GameCameraMove{.Diff = {distance, 0}});
        RunFor(0.6f);
        return mode.Camera->Node().Position().x;
    };
    const float left = dragBy({500});
    EXPECT_NEAR(mode.Camera->WorldBounds().Min.x, -0.5f, 0.001f);
    // Both drags arrive before the next frame and add up: 150 to the left moves the camera 3 to
    // the right.
    EXPECT_NEAR(dragBy({-100, -50}), left + 3, 0.001f);
    Ui.TakePictures("board");
    EXPECT_FLOAT_EQ(dragBy({-9000}), 32);

    for (const int width : {2560, 1280}) {
        UiDriver::SetScreenSize(width, 640);
        Step();
        dragBy({9000});
        EXPECT_NEAR(mode.Camera->WorldBounds().Min.x, -0.5f, 0.001f) << "after a resize to " << width;
    }
}

TEST_F(Board, EveryCountryStartsBehindItsFirstWall)
{
    for (const char* country : {"王国", "汗国", "华夏", "维京"}) {
        SCOPED_TRACE(country);
        GameModeDefault& mode = StartGame(country);
        RunFor(2);
        mode.Block->For([&](Vec2i tile) {
            const bool isTown = tile.x < 4 && tile.y >= 1 && tile.y <= 5;
            EXPECT_EQ(mode.GetBlockInfo(tile).IsActive, isTown);
            EXPECT_TRUE(!isTown || mode.GetBlockInfo(tile).Build);
        });
        EXPECT_EQ(mode.GetAllPoSunChengQiang().size(), 4U);
        EXPECT_EQ(mode.GetPlayerFightPoint(), Vec3(4, 3.4f, 0));
        EXPECT_GT(mode.RenKo(), 0);
        // Wrapping one side in `std::string` compares the text; two `const char*` would compare
        // addresses.
        EXPECT_EQ(mode.BottomWater->IsActive(), country == std::string("维京"));
        EXPECT_EQ(mode.Save->GetMSkill().empty(), country == std::string("华夏"));
        Ui.TakePictures(std::string("start-") + country);
    }
}

} // namespace
