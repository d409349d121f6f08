/*
 * Checks view arithmetic against worked numbers: the strip of the screen a fixed-aspect camera
 * keeps, the points a widget converts to, and the columns of an endless tile row. The fixture
 * registers the foundation classes first, since the YAML scenes name them as components. A test
 * that changes the screen size has to step a frame before it reads the viewport again.
 */
#include "engine/render/camera.h"
#include "foundation/classes.h"
#include "foundation/view/camera_tool.h"
#include "foundation/view/tile_infinite_gen.h"
#include "support/canvas_fixture.h"

namespace {

namespace CameraTool = Velmor::Tools::CameraTool;

struct View : CanvasFixture {
    View() { RegisterFoundationClasses(); }
};

TEST_F(View, TheCameraKeepsItsWidthOnANarrowScreen)
{
    UiDriver::SetScreenSize(2400, 1080);
    auto& camera =
        InstantiateYaml("{Camera: {OrthographicSize: 5}, FixedAspectCamera: {}}").RequireComponent<Engine::Camera>();
    EXPECT_EQ(camera.Viewport.Size(), Vec2(1));

    UiDriver::SetScreenSize(1920, 1080);
    Step();
    // The camera keeps a picture twice as wide as high: 1920 across allows 960 of 1080 rows, which
    // is 0.8889, and half the rest, 0.0556, lies below it.
    EXPECT_NEAR(camera.Viewport.Min.y, 0.0556f, 0.0001f);
    EXPECT_NEAR(camera.Viewport.Size().y, 0.8889f, 0.0001f);
    // Half the height is 5 and half the width 10, so the offset leads to 10 - 0.5 and 5 - 0.85.
    const Vec3 place = CameraTool::GetViewBottomLeftPos(camera, Vec3(0), {-0.5f, -0.85f, 0});
    EXPECT_NEAR(glm::distance(place, Vec3(9.5f, 4.15f, 0)), 0, 0.001f);
}

TEST_F(View, AWidgetHasAScreenPointOnlyOnACanvas)
{
    SceneObject& widget = Add("Rect: {Pos: [100, 20], Size: [10, 10]}");
    Step();
    EXPECT_EQ(CameraTool::ConvertUIToScenePoint(widget), Vec3(740, 340, 0));
    EXPECT_EQ(CameraTool::ConvertUIToWorldPoint(widget), Vec3(100, 20, 0));
    ExpectError("UI元素没有找到父级Canvas！");
    EXPECT_EQ(CameraTool::ConvertUIToScenePoint(SceneObject::Create("Loose")), Vec3(0));
}

TEST_F(View, TheEndlessGroundMovesByWholeTiles)
{
    SceneObject& ground = InstantiateYaml("TileInfiniteGen: {Tile: {name: Tile}, TileSize: [10, 10], XYCount: [4, 1]}");
    const auto columnsAround = [&](float x) {
        ground.RequireComponent<Velmor::Gen::TileInfiniteGen>().UpdatePosition({x, 0}, false);
        std::vector<float> columns;
        for (const SceneObject* tile : ground.Children())
            columns.push_back(tile->Position().x);
        return columns;
    };
    // Between the two calls the row moves by 30, three whole tiles.
    EXPECT_THAT(columnsAround(26), testing::ElementsAre(0, 10, 20, 30));
    EXPECT_THAT(columnsAround(-1), testing::ElementsAre(-30, -20, -10, 0));
}

} // namespace
