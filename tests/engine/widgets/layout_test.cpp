/*
 * Checks where rectangles end up on a screen whose canvas measures 1280 by 640, with heights
 * counted from the bottom. Controls come from YAML, and Place reads their final position in screen
 * units. The later tests change texts, sizes or children and watch both the new places and how
 * often a layout was made.
 */
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "support/canvas_fixture.h"

using namespace Engine;

namespace {

class LayoutTest : public CanvasFixture {
public:
    /// Left, bottom, width and height on the screen, rounded.
    static std::array<int, 4> Place(std::string_view path)
    {
        // Both corners go through LocalToScreen, so the size includes the canvas scale.
        RectTransform& rect = RectTransform::Of(UiDriver::Control(path));
        const Vec2 corner = rect.LocalToScreen(rect.LocalRect().Min);
        const Vec2 size = rect.LocalToScreen(rect.LocalRect().Max) - corner;
        return {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y)};
    }
};

TEST_F(LayoutTest, AnchorsHoldOnToTheParent)
{
    // Margins run left, top, right, bottom: [1, 2, 3, 4] leaves a width of 1280 - 1 - 3 and a
    // bottom edge at 4. A margin counts only along the stretched axis, so FillRight still touches
    // the right edge at 1200 + 80.
    const struct {
        const char* Fields;
        std::array<int, 4> Expected;
    } cases[] = {
        {"{Size: [100, 40]}", {590, 300, 100, 40}},
        {"{At: TopLeft, Pos: [10, -20], Size: [100, 40]}", {10, 580, 100, 40}},
        {"{At: BottomRight, Size: 50, Pivot: 0.5}", {1255, -25, 50, 50}},
        {"{At: Fill, Margin: [1, 2, 3, 4]}", {1, 4, 1276, 634}},
        {"{At: FillTop, Size: [0, 30], Margin: [40, 0], Pos: [0, -5]}", {40, 605, 1200, 30}},
        {"{At: FillRight, Size: [80, 0], Margin: 20}", {1200, 20, 80, 600}},
        {"{Min: [60, 20]}", {610, 310, 60, 20}},
    };
    for (const auto& [fields, expected] : cases) {
        SceneObject& box = Add(fmt::format("{{name: Box, Rect: {}}}", fields));
        EXPECT_EQ(Place("Box"), expected) << fields;
        // The next case uses the same name, and Place has to find that box and not this one.
        box.Destroy();
    }
}

TEST_F(LayoutTest, TheCanvasGrowsAlongTheScreensLongerSide)
{
    Add("{name: Corner, Rect: {At: TopRight, Size: 100}}");
    // The smaller ratio sets the scale: 1920 / 1280 = 1.5 against 1080 / 640 = 1.69. The canvas is
    // then 720 high, and the corner of 100 covers 150.
    Ui.SetScreenSize(1920, 1080);
    EXPECT_EQ(RectTransform::Of(CanvasRoot).Size(), Vec2(1280, 720));
    EXPECT_EQ(Place("Corner"), (std::array{1770, 930, 150, 150}));
    Ui.SetScreenSize(3200, 1280);
    EXPECT_EQ(RectTransform::Of(CanvasRoot).Size(), Vec2(1600, 640));
}

TEST_F(LayoutTest, NestedLayoutsFitShareAndSkip)
{
    Add(R"(
name: List
Rect: {At: BottomLeft, Size: [320, 0]}
Column: {Padding: 10, Spacing: 5}
children:
  - Row: {Spacing: 10}
    children:
      - {name: Fixed, Rect: {Size: [40, 20]}}
      - {name: One, Rect: {Grow: 1, Size: [0, 40]}}
      - {name: Three, Rect: {Grow: 3, At: Fill}}
  - {name: Loose, Rect: {Size: 500, Free: true}}
  - Grid: {Cell: [90, 30], Spacing: 10}
    children: [{Rect: {}}, {name: Second}, {Rect: {}}, {name: Last}]
)");
    // Padding, row, spacing, grid and padding make 10 + 40 + 5 + 70 + 10 = 135; Loose is free and
    // adds nothing. In the row, 300 - 40 - 20 leaves 240, shared 1 to 3 as 60 and 180.
    EXPECT_EQ(Place("List"), (std::array{0, 0, 320, 135}));
    EXPECT_EQ(Place("Fixed"), (std::array{10, 95, 40, 20}));
    EXPECT_EQ(Place("One"), (std::array{60, 85, 60, 40}));
    EXPECT_EQ(Place("Three"), (std::array{130, 85, 180, 40}));
    EXPECT_EQ(Place("Last"), (std::array{10, 10, 90, 30}));

    // Three cells fit beside each other in 300, so without Second the grid needs one row and the
    // list loses 30 + 10. The inactive Fixed gives up its place and its spacing, and One moves to
    // the padding at 10.
    Ui.Control("Second").Destroy();
    Ui.Control("Fixed").SetActive(false);
    EXPECT_EQ(Place("List"), (std::array{0, 0, 320, 95}));
    EXPECT_EQ(Place("Last"), (std::array{210, 10, 90, 30}));
    EXPECT_EQ(Place("One")[0], 10);
}

TEST_F(LayoutTest, APlateGrowsWithItsTextUntilThatWraps)
{
    Add("{name: Plate, Rect: {Max: [220, 0]}, children: [{Rect: {At: Fill, Margin: 10}, Label: {Size: 20}}]}");
    Label& label = *Ui.Control("Plate").GetComponentInChildren<Label>();
    RectTransform& plate = Get<RectTransform>("Plate");

    // Five characters of 20 and two margins of 10 make 120. Twelve would need 260, so the plate
    // stops at 220 and the text wraps after ten; the maximum height of 0 sets no limit.
    label.SetText("一二三四五");
    const Vec2 oneLine = plate.Size();
    EXPECT_NEAR(oneLine.x, 120, 1);
    label.SetText("一二三四五六七八九十一二");
    EXPECT_EQ(plate.Size().x, 220);
    EXPECT_NEAR(plate.Size().y - 20, 2 * (oneLine.y - 20), 1);
}

TEST_F(LayoutTest, OnlyWhatChangedIsLaidOutAgain)
{
    Add("{name: Still, Column: {}, children: [{name: Caption, Label: {Text: 木材}}]}");
    Add("{name: Busy, Rect: {}, children: [{name: Counter, Rect: {At: Fill}, Label: {}}]}");
    Step();
    const auto counts = [&] {
        return std::array{Get<RectTransform>("Still").LayoutCount(), Get<Label>("Caption").Block().LayoutCount(),
                          RectTransform::Of(CanvasRoot).LayoutCount()};
    };
    // The Step above lets the first layouts happen, so that they are not counted as changes.
    const auto before = counts();

    Get<RectTransform>("Busy").SetAnchoredPosition({5, 5});
    Step(10);
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(Ui.Control("Busy").LocalPosition(), Vec3(5, 5, 0));

    // Two new texts before the next step cost the canvas a single layout, and the neighbouring
    // column none.
    Get<Label>("Counter").SetText("1");
    Get<Label>("Counter").SetText("12");
    Step(10);
    EXPECT_EQ(counts(), (std::array{before[0], before[1], before[2] + 1}));
}

} // namespace
