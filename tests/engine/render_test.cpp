/*
 * Checks what reaches the draw list, from sorting and batching through texture sheets, clipping
 * and resampling to cameras and video. Most tests build a small scene or feed the list directly,
 * then read the vertices, batches and texture changes recorded in its data. The fixture begins a
 * first frame, so a test can draw at once, and supplies the camera that scenes are painted
 * through.
 */
#include "engine/assets/asset_store.h"
#include "engine/core/clock.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/video_player.h"
#include "engine/text/world_text.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class RenderTest : public EngineFixture {
public:
    RenderTest() { List.Begin({1280, 640}); }

    /// Leaves out walls and the like, which are large enough to have a texture each.
    static std::vector<SpriteRef> SpritesOf(std::string_view atlas)
    {
        std::vector<SpriteRef> sprites;
        for (const auto& [name, sprite] : Assets().Load<SpriteAtlas>(SpriteAtlas::AddressOf(atlas))->Sprites()) {
            if (sprite->WorldSize().y < 2)
                sprites.push_back(sprite);
        }
        return sprites;
    }

    Camera& View = SceneObject::Create("Camera").AddComponent<Camera>();
    DrawList List;
};

TEST_F(RenderTest, DrawsByOrderThenFromTheTopDownWithGroupsAsOne)
{
    // Each red channel is the sprite's place in the expected order.
    InstantiateYaml(R"(
children:
  - {name: Sky, position: [0, 4], SpriteRenderer: {Sprite: World/white, Color: "#060000", SortingOrder: 1}}
  - {name: Near, position: [0, 3], SpriteRenderer: {Sprite: World/white, Color: "#050000", SortOffset: -4}}
  - name: Fighter
    SortingGroup: {}
    children:
      - {name: Bar, position: [0, 3], SpriteRenderer: {Sprite: World/white, Color: "#040000", SortingOrder: 9}}
      - {name: Body, position: [0, -3], SpriteRenderer: {Sprite: World/white, Color: "#030000"}}
  - {name: Far, position: [0, 1], SpriteRenderer: {Sprite: World/white, Color: "#020000"}}
  - {name: Ground, position: [0, -4], SpriteRenderer: {Sprite: World/white, Color: "#010000", SortingOrder: -1}}
  - {name: Hidden, active: false, SpriteRenderer: {Sprite: World/white}}
  - {name: Outside, position: [40, 0], SpriteRenderer: {Sprite: World/white}}
)");
    // Ground comes first by its order of -1 and Sky last by 1. Between them the height decides:
    // Far at 1, the Fighter group at 0, then Near at 3 - 4 = -1. Bar's order of 9 counts just
    // within its group, putting it after Body but not after Near.
    PaintScene(List);

    std::vector<int> drawn;
    // A sprite is four vertices of one tint, so every fourth vertex stands for one sprite.
    for (std::size_t vertex = 0; vertex < List.Data().Vertices.size(); vertex += 4)
        drawn.push_back(List.Data().Vertices[vertex].Tint[0]);
    EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(RenderTest, InterleavedAtlasesAndTextShareADrawCall)
{
    Shared<Screen>() = {1920, 960};
    const std::vector<SpriteRef> atlases[] = {SpritesOf("Block"), SpritesOf("Rig"), SpritesOf("Icon")};
    for (std::size_t index = 0; index < 3000; ++index) {
        SceneObject& object = SceneObject::Create("Thing");
        // Spreads the objects over x from -8 to 8 and y from -4 to 4.
        object.SetPosition(Vec2(index % 17, static_cast<float>(index % 401) / 50) - Vec2(8, 4));
        // Neighbouring objects take turns between the three atlases, so drawing them with one
        // texture per atlas would break the batch again and again.
        const std::vector<SpriteRef>& atlas = atlases[index % 3];
        object.AddComponent<SpriteRenderer>().Sprite = atlas[index / 3 % atlas.size()];
        if (index % 10 == 0)
            object.AddComponent<WorldText>().Text = "<sprite name=Wood>-" + std::to_string(index);
    }

    PaintScene(List);
    // The sprites alone make 4 * 3000 vertices; anything beyond that comes from the text.
    EXPECT_GT(List.Data().Vertices.size(), 4u * 3000);
    EXPECT_EQ(List.Data().Batches.size(), 1u);

    // The second painting finds its pictures already in the sheets.
    PaintScene(List);
    EXPECT_TRUE(List.Data().Uploads.empty());
}

TEST_F(RenderTest, AFullSheetIsBegunAgainAndIdlePicturesAreDropped)
{
    TextureCache& textures = List.Textures();
    const auto add = [&](std::uint64_t key, int side) {
        textures.Add(TextureCache::ForeignKey | key, Bitmap(side, side), {});
    };
    add(0, 600);
    for (std::uint64_t key = 1; key <= 40; ++key)
        add(key, 500);
    std::size_t alive = List.Data().Created.size();
    // All 41 pictures have to fit into three textures.
    EXPECT_EQ(alive, 3u);

    // None of the pictures is used in these frames. Each Begin starts a new record, so its drops
    // are subtracted once per frame.
    for (int frame = 0; frame < 100; ++frame) {
        List.Begin({1280, 640});
        alive -= List.Data().Dropped.size();
    }
    EXPECT_EQ(alive, 0u);
    EXPECT_FALSE(textures.Find(TextureCache::ForeignKey | 0));
    EXPECT_FALSE(textures.Find(TextureCache::ForeignKey | 1));
}

TEST_F(RenderTest, AStreamOfNewPicturesNeverHoldsMoreThanAFewSheets)
{
    std::size_t alive = 0;
    for (std::uint64_t frame = 0; frame < 300; ++frame) {
        List.Begin({1280, 640});
        List.Textures().Add(TextureCache::ForeignKey | frame, Bitmap(500, 500), {});
        // The difference is unsigned and wraps when more is dropped than created, but adding it
        // still gives the right count.
        alive += List.Data().Created.size() - List.Data().Dropped.size();
        ASSERT_LE(alive, 5u) << "in frame " << frame;
    }
}

TEST_F(RenderTest, ShrinkingAveragesFineDetailAndKeepsOpaqueOpaque)
{
    Bitmap stripes(60, 7);
    for (int y = 0; y < stripes.Height; ++y) {
        for (int x = 0; x < stripes.Width; ++x) {
            stripes.At(x, y)[0] = x % 2 == 0 ? 255 : 0;
            stripes.At(x, y)[3] = 255;
        }
    }
    // Each target column covers 60 / 14, about 4.3, source columns. Averaging black and white
    // stripes gives nearly 128, whereas picking single pixels would give 0 or 255.
    const Bitmap small = Resample(stripes, {14, 0, 60.0 / 14}, {3, 0, 7.0 / 3});
    for (int x = 0; x < small.Width; ++x) {
        EXPECT_NEAR(small.At(x, 2)[0], 128, 10);
        // Opacity has to be exact: weights that add up to slightly less than 1 would let the
        // background shine through.
        EXPECT_EQ(small.At(x, 2)[3], 255);
    }
}

TEST_F(RenderTest, ClipsNestAndEnd)
{
    const Rect everywhere{{0, 0}, {1280, 640}};
    List.PushClip({{100, 100}, {300, 200}}, {});
    // The origin moves this clip to x 200 to 400 and y 50 to 300. Within the outer clip, 200 by
    // 100 at (100, 100), that leaves x 200 to 300 and y 100 to 200.
    List.PushClip({{0, 50}, {200, 300}}, {.Origin = {200, 0}});
    List.FillRect(everywhere, {}, Color::White);
    // Ends at x = 150, left of the clip, and so adds no quad to the batch.
    List.FillRect({{0, 0}, {150, 150}}, {}, Color::White);
    List.PopClip();
    List.FillRect(everywhere, {}, Color::White);

    const std::vector<DrawData::Batch>& batches = List.Data().Batches;
    ASSERT_EQ(batches.size(), 2u);
    // Batch clips count y from the bottom: the lower edge at 200 becomes 640 - 200 = 440.
    EXPECT_EQ(batches[0].Clip, (PixelRect{200, 440, 100, 100}));
    EXPECT_EQ(batches[0].QuadCount, 1);
    EXPECT_EQ(batches[1].Clip, (PixelRect{100, 440, 200, 100}));
}

TEST_F(RenderTest, ACameraMapsItsViewportToTheWorld)
{
    Shared<Screen>() = {1000, 1000};
    View.Viewport = {{0, 0.25f}, {1, 0.75f}};
    View.Node().SetPosition(Vec2(10, 5));
    // Half the height of a square screen leaves 1000 by 500 pixels.
    EXPECT_FLOAT_EQ(View.Aspect(), 2);
    EXPECT_EQ(View.WorldToScreenPoint({0, 0}), Vec2(0, 250));
    // The camera sees 5 units up and 10 sideways from its place at (10, 5), so the viewport's top
    // right corner is (20, 10).
    EXPECT_NEAR(glm::distance(View.ScreenToWorldPoint({1000, 750}), Vec2(20, 10)), 0, 1e-4);
}

TEST_F(RenderTest, BadPicturesAreReported)
{
    const std::string whole = Assets().ReadBytes(SpriteAtlas::AddressOf("Icon"));
    // A single missing byte at the end has to be noticed.
    EXPECT_THROW(SpriteAtlas(std::string_view(whole).substr(0, whole.size() - 1)), DataError);
    EXPECT_THROW(SpriteAtlas("not an atlas at all"), DataError);
    // Here the atlas exists and just the sprite's name is unknown.
    EXPECT_THROW(Sprite::FromReference(DataNode::FromText("Icon/no such")), DataError);
}

TEST_F(RenderTest, AVideoLoopsWhileTheGameIsPaused)
{
    std::vector<SpriteRef> shown;
    VideoPlayer& player = View.Node().AddComponent<VideoPlayer>();
    player.Clip = Assets().Load<VideoClip>("Assets/ABAssets/Video/建造演示.mp4");
    ASSERT_TRUE(player.Clip);
    player.Loop = true;
    player.Target = [&](const SpriteRef& frame) { shown.push_back(frame); };

    Time::SetScale(0);
    player.Play();
    RunFor(player.Clip->Length() * 1.5f);
    // In one and a half lengths the first frame is shown at the start and once more after the
    // loop; a third showing would need two full lengths. The at() throws if no frame arrived.
    EXPECT_EQ(std::ranges::count(shown, shown.at(0)), 2);
    EXPECT_TRUE(player.IsPlaying());
}

} // namespace
