/*
 * Tests how buildings get onto the board: by a long press and drag from the quick bar or the build
 * menu, by the build button followed by one tap, and by the buttons on broken buildings. The tests
 * drive the pointer through Ui and then compare the tile's key and the wood left in stock. The
 * constructor gives them an empty board and 100 wood, so a price charged twice or not at all shows
 * in the stock. Several tests break a drag off halfway and check that it neither commits twice nor
 * leaves panels or a stopped clock behind.
 */
#include "config/keys.h"
#include "engine/core/clock.h"
#include "foundation/tools/list_tools.h"
#include "in_game_fixture.h"
#include "ui/ingame/build/build_panel_item.h"
#include "ui/ingame/build/g_build_preview_res_item.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using UI::Panels::BuildPanelItem;

namespace {

class Placement : public InGameFixture {
public:
    Placement()
    {
        PlayOnEmptyBoard();
        SetStock("Wood", 100);
        // Lets the screen settle before the first press.
        RunFor(1);
    }

    // Throws when no card has the key, so the test ends with the missing key named. The reference
    // holds as long as the list is not rebuilt; look the card up again after that.
    static BuildPanelItem& Card(std::string_view list, std::string_view key)
    {
        for (BuildPanelItem* card : UiDriver::Control(list).GetComponentsInChildren<BuildPanelItem>()) {
            if (card->Info->Key == key)
                return *card;
        }
        throw std::runtime_error("no card for " + std::string(key));
    }

    BuildPanelItem& OpenMenuAt(std::string_view key)
    {
        Ui.Tap("ButtonViews/Build");
        return Card("BuildScrollView", key);
    }

    /// Puts up a building that has a button, and taps that.
    void TapButtonOf(std::string_view key, Vec2i tile)
    {
        // Uses the building that already stands there. The repair test calls this twice for one
        // tile, and the second call must not place another.
        GBuildBlockAchieve& building = BuildingAt(tile) ? *BuildingAt(tile) : Place(key, tile);
        // The button is made by the screen in a later step, so the map has no entry for a building
        // that was placed just now.
        Step();
        Ui.Tap(*Screen().UIBuildObjects.At(&building)->Find("Node"));
    }
};

TEST_F(Placement, ALongPressDragsABuildingOutOfTheQuickBar)
{
    Ui.LongPress(Card("QuickBar", "101"));
    Ui.MoveTo(Tile(2, 3));
    EXPECT_TRUE(Mode().TempBuild);
    Ui.TakePictures("InGame-drag");
    Ui.Release();

    EXPECT_EQ(KeyAt({2, 3}), "101");
    // The price is taken once, from the 100 wood that the constructor put in stock.
    EXPECT_EQ(Stock("Wood"), 100 - Row("101").Cost[0].Value);
    EXPECT_FALSE(Ui.IsShown("UIPlaceBlock"));
}

TEST_F(Placement, TheNextWallIsDraggedOntoTheBrokenOne)
{
    SetStock("Wood", 500);
    SetStock("Stone", 500);
    Ui.LongPress(Card("QuickBar", Manager::BuildKeys::MuChengQiang));
    Ui.MoveTo(Tile(8, 2));
    Ui.TakePictures("InGame-wall");
    Ui.Release();
    // The pointer was released over row 2, yet the wall stands in row 3: a wall goes to its own
    // place in the column and not to the tile under the pointer.
    EXPECT_EQ(KeyAt({8, 3}), Manager::BuildKeys::MuChengQiang);
}

TEST_F(Placement, RemovingAllPanelsInMidDragLeavesNoneBehind)
{
    Ui.LongPress(OpenMenuAt("101"));
    // Destroys the card that began the drag as well as the preview, so the release that follows
    // finds neither.
    UI::UIManager::Instance().RemoveAllUI();
    Ui.Release();
    EXPECT_FALSE(Ui.Find("GameModeDefaultPanel") || Ui.Find("UIPlaceBlock"));
    // The open menu had stopped the clock; removing the panels must not leave it stopped.
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(Placement, QuittingInMidDragLogsNoError)
{
    Ui.LongPress(Card("QuickBar", "101"));
    // Makes sure that a drag is under way, because a restart without one would prove nothing.
    ASSERT_TRUE(Ui.IsShown("UIPlaceBlock"));
    RestartEngine();
}

TEST_F(Placement, APressThatStraysNeverBecomesADrag)
{
    const UiDriver::Target card(Card("QuickBar", "101"));
    Ui.Press(card);
    // Six pixels are enough to spoil the long press: holding still for another second does not
    // start a drag.
    Ui.MoveTo(card.Point + Vec2(6, 0));
    RunFor(1);
    EXPECT_FALSE(Ui.IsShown("UIPlaceBlock"));
    Ui.MoveTo(Tile(2, 3));
    Ui.Release();
    // The release over a free tile builds nothing, since no drag was ever started.
    EXPECT_EQ(KeyAt({2, 3}), "");
}

TEST_F(Placement, TheMenuStepsAsideForADrag)
{
    BuildPanelItem& card = OpenMenuAt("101");
    const auto& menu = Ui.Control("BuildPanel").RequireComponent<CanvasGroup>();
    EXPECT_EQ(Engine::Time::Scale(), 0);
    Ui.TakePictures("BuildPanel");

    Ui.LongPress(card);
    // The menu becomes transparent and time runs again while the building is being dragged.
    EXPECT_EQ(menu.Alpha, 0);
    EXPECT_EQ(Engine::Time::Scale(), 1);
    Ui.MoveTo(Tile(1, 2));
    Ui.Release();
    EXPECT_EQ(KeyAt({1, 2}), "101");
    EXPECT_EQ(Stock("Wood"), 100 - Row("101").Cost[0].Value);
    EXPECT_FALSE(Ui.IsShown("BuildPanel") || Ui.IsShown("PopupInfoPanel"));
    // The alpha has to return to 1, or the menu would be invisible the next time it opens.
    EXPECT_EQ(menu.Alpha, 1);
}

TEST_F(Placement, AnInterruptedDragCommitsOnce)
{
    // One interruption takes the focus away, the other changes the board so that the quick bar is
    // rebuilt under the pointer. Both happen while the button is still held.
    const std::array<std::function<void()>, 2> interruptions{
        [&] { Ui.Send({.Type = Engine::InputEvent::Kind::FocusLost}); },
        [&] {
            Place("121", {0, 5});
        }, // rebuilds the quick bar
    };
    int x = 0;
    for (const auto& interrupt : interruptions) {
        // Refills the stock, so the same sum holds in both rounds.
        SetStock("Wood", 100);
        Ui.LongPress(Card("QuickBar", "101"));
        // Each round uses a fresh column: the first builds on (1, 3), the second on (2, 3).
        Ui.MoveTo(Tile(++x, 3));
        interrupt();
        Step();
        // The interruption itself commits the building, at the tile the pointer was over.
        EXPECT_EQ(KeyAt({x, 3}), "101");
        // Moves to another tile before the late release. A second commit would build there and
        // take the price again.
        Ui.MoveTo(Tile(x, 2));
        Ui.Release();
        EXPECT_EQ(Stock("Wood"), 100 - Row("101").Cost[0].Value);
        EXPECT_FALSE(Ui.IsShown("UIPlaceBlock"));
    }
}

// The quick bar's cards have no build button: a tap on one and then on a tile builds nothing.
TEST_F(Placement, ACardOfTheQuickBarIsPlacedOnlyByALongPress)
{
    Ui.Tap(Card("QuickBar", "101"));
    EXPECT_FALSE(Ui.IsShown("BuildModeHint"));
    Ui.Tap(Tile(2, 3));
    EXPECT_EQ(KeyAt({2, 3}), "");
    EXPECT_EQ(Stock("Wood"), 100);
}

TEST_F(Placement, TheBuildButtonArmsOneTap)
{
    Ui.Tap(*OpenMenuAt("121").BuildButton);
    EXPECT_TRUE(Ui.IsShown("BuildModeHint"));
    Ui.TakePictures("InGame-armed");
    Ui.Tap(Tile(3, 1));
    EXPECT_EQ(KeyAt({3, 1}), "121");

    // The first tap used up the build mode, so this one must leave its tile empty.
    Ui.Tap(Tile(3, 2));
    EXPECT_EQ(KeyAt({3, 2}), "");
    EXPECT_FALSE(Ui.IsShown("BuildModeHint"));
}

TEST_F(Placement, CardsDescribeTheirBuildingAndShowWhatIsTooDear)
{
    BuildPanelItem& card = OpenMenuAt("101");
    const auto& wood = *card.Node().GetComponentInChildren<UI::Panels::GBuildPreviewResItem>();
    // One short of the price turns the number red, the exact price turns it white. No step lies
    // between, so the colour follows the stock at once.
    SetStock("Wood", wood.Count - 1);
    EXPECT_EQ(wood.Text->Color, Color::FromRgb(0xff6464));
    SetStock("Wood", wood.Count);
    EXPECT_EQ(wood.Text->Color, Color::White);

    // Turns off the recommended list, which leaves the full list to draw and tap.
    Ui.Tap("RecToggle");
    EXPECT_FALSE(Ui.IsShown("RecScrollView"));
    Ui.TakePictures("BuildPanel-all");
    Ui.Tap(card);
    EXPECT_THAT(Ui.AllText("PopupInfoPanel"), HasSubstr("居民的住处"));
}

TEST_F(Placement, BoardButtonsRepairWhatTheRunCanPayFor)
{
    const struct {
        const char *Broken, *Whole, *Resource;
        int Price;
        Vec2i Tile;
    } repairs[] = {
        {"1202", "1203", "Stone", 30, {1, 2}},
        {"1508", "1509", "HuangJin", 30, {2, 4}},
        {"1211", "1212", "Wood", 20, {2, 0}},
        {"1211", "1212", "Wood", 20, {2, 6}},
    };
    // With the game standing still, nothing is produced or used up that could shift the stocks
    // away from the exact prices.
    Mode().SetGameSpeed(0);
    for (const auto& repair : repairs) {
        // One below the price, for example 29 of 30: the box opens but reports too little.
        SetStock(repair.Resource, repair.Price - 1);
        TapButtonOf(repair.Broken, repair.Tile);
        EXPECT_TRUE(Ui.IsShown("MessageBoxPanel/suo"));
        EXPECT_THAT(Ui.AllText("MessageBoxPanel"), HasSubstr("数量不足"));
        Ui.TakePictures("InGame-repair");
        Ui.Tap("MessageBoxPanel/Line1/Button");
        // Confirming without enough stock gives a toast and leaves the broken building, which the
        // next TapButtonOf finds again.
        EXPECT_EQ(ToastText(), "资源不足");

        SetStock(repair.Resource, repair.Price);
        TapButtonOf(repair.Broken, repair.Tile);
        EXPECT_THAT(Ui.AllText("MessageBoxPanel"), HasSubstr("数量充足"));
        Ui.Tap("MessageBoxPanel/Line1/Button");
        // This has to be an ASSERT, because the next line uses the building on the tile without a
        // check.
        ASSERT_EQ(KeyAt(repair.Tile), repair.Whole);
        EXPECT_EQ(BuildingAt(repair.Tile)->Stage(), GBuildStage::Completion);
        // The stock was set to exactly the price, so one payment brings it to zero.
        EXPECT_EQ(Stock(repair.Resource), 0);
        EXPECT_EQ(Screen().UIBuildObjects.size(), 0U);
    }
    EXPECT_TRUE(Tools::Has(Mode().Save->GetKeJis(), "魔法小屋"));
}

TEST_F(Placement, ARuinCanBeClearedOnceTheTownReachesIt)
{
    GBuildBlockAchieve& ruin = Place("1201", {6, 2});
    Step();
    SceneObject& button = *Screen().UIBuildObjects.At(&ruin)->Find("Node");
    // The button exists from the start but cannot be reached until the stage index goes up.
    EXPECT_FALSE(Ui.IsReachable(button));

    Mode().SetStageIndex(1, false);
    Step();
    Ui.Tap(button);
    Ui.Tap("MessageBoxPanel/Line1/Button");
    EXPECT_TRUE(Mode().IsAllowPlaced(6, 2));
    // The button node outlives its ruin and is switched off, which is why the reference can still
    // be read here.
    EXPECT_FALSE(button.IsActiveInScene());
}

} // namespace
