/*
 * Works the building priority panel and the trading post panel through taps, then reads the result
 * back from the run, the profile and the labels. The priority tests stand at game speed 0 and move
 * the run's clock by hand, because the cooldown of the free save depends on it. The trading post
 * test lets the game run, since a station must become active before its slots can be set. In both
 * panels a choice is a draft until it is saved or the panel closes, so the order of taps matters.
 */
#include "config/economy_records.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/label.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/triggers/post_station.h"
#include "services/app_save_manager.h"
#include "support/game/game_fixture.h"
#include "ui/choosers/alloc_weight_panel.h"
#include "ui/choosers/post_station_panel.h"
#include "ui/descriptions/descriptions.h"
#include "ui/framework/ui_manager.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using namespace UI::Panels;

class AllocWeightTest : public GameFixture {
protected:
    AllocWeightTest() { StartGameWithScreen().SetGameSpeed(0); }

    static GameModeDefaultSave& Run() { return *Mode().Save; }
    static AllocWeightPanel& Panel() { return UI::GetUI<AllocWeightPanel>(); }

    void Open() { Ui.Tap("GameModeDefaultPanel/FenPei"); }
    // Arms.at throws for an index outside the list, so a changed number of arrows stops the test
    // here instead of tapping somewhere else.
    void TapArrow(int index) { Ui.Tap(RectTransform::Of(*Panel().Arms.at(index)).ScreenCenter()); }
};

TEST_F(AllocWeightTest, ArrowsReorderAllButTheFirstBuilding)
{
    // This is a copy of the starting order; the swaps further down turn it into the expected
    // result.
    auto order = Run().GetBuildAllocBuilds();
    Open();
    // Nothing but the first building can be selected yet, and it must keep its place, so this tap
    // may not change the order.
    TapArrow(0);
    Ui.Tap(*Panel().Builds[2]);
    TapArrow(1);
    TapArrow(0);
    TapArrow(5);
    // The building picked at index 2 has moved up to 1. The further taps may not lift it to 0,
    // which belongs to the first building.
    EXPECT_EQ(Panel().SelectIndex(), 1);
    Ui.Tap(*Panel().Builds[3]);
    TapArrow(3);
    Ui.TakePictures("AllocWeightPanel");

    // These are the paths that the tutorial follows.
    Ui.Tap("layout1/AllocWeightPanel(Clone)/Content/Button (3)");
    EXPECT_EQ(UiDriver::Text("layout1/AllocWeightPanel(Clone)/Content/建筑"), "军营");
    Ui.Tap("layout1/AllocWeightPanel(Clone)/Content/Button");

    // From a, b, c, d, e the taps must make a, c, b, e, d: one exchange at 1 and 2, another at 3
    // and 4.
    std::swap(order[1], order[2]);
    std::swap(order[3], order[4]);
    EXPECT_EQ(Run().GetBuildAllocBuilds(), order);
    // This save belongs to the run; the profile's own order must stay empty.
    EXPECT_TRUE(AppSaveManager::Instance().GetBuildAllocInts().empty());
    Open();
    EXPECT_EQ(Panel().SwitchBaseText->Text(), "当前选择：军营优先");
}

TEST_F(AllocWeightTest, OnlyTheFreeSaveCoolsDownAndOnlyTheGlobalOneLasts)
{
    Open();
    Ui.TapText("切换");
    // Closing without saving drops the switch: the save after reopening still has 101 in front,
    // whereas a kept switch would give 102.
    Ui.Tap(*Panel().CloseBtn);
    Open();
    Ui.TapText("立即保存");
    EXPECT_EQ(Run().GetBaseBuildAllocBuilds().front(), "101");
    EXPECT_FALSE(Run().GetAllocSaveTime());

    Open();
    Ui.Tap(*Panel().FreeSaveBtn);
    Open();
    // The free save has started its cooldown, which disables its own button but not the global
    // save used next.
    EXPECT_FALSE(Panel().FreeSaveBtn->Interactable());
    EXPECT_EQ(Panel().FreeSaveText->Text(), "6周后可使用");
    Ui.TapText("切换");
    Ui.TapText("全局保存");
    EXPECT_EQ(AppSaveManager::Instance().GetBaseBuildAllocBuilds().front(), "102");

    // Moves the run's clock past the six weeks that the label announced, so the button is free
    // again.
    Run().AddTime(301);
    Run().SetIsTutorial(true);
    Panel().Show();
    EXPECT_TRUE(Panel().FreeSaveBtn->Interactable());
    // During a tutorial a save must not start a new cooldown, hence the remaining time of zero or
    // less.
    Panel().Save();
    EXPECT_LE(Run().AllocSaveRemainingTime(), 0);
}

TEST_F(AllocWeightTest, AGlobalSaveThatTheProfileCannotKeepStillHoldsForTheRun)
{
    // A folder with something in it cannot be replaced by a file.
    std::filesystem::remove(DataFolder() / "SaveManager_AppSave.config");
    std::filesystem::create_directories(DataFolder() / "SaveManager_AppSave.config" / "x");
    // The error is announced before the save that logs it.
    ExpectError("cannot replace");
    Open();
    Ui.TapText("切换");
    Ui.TapText("全局保存");
    EXPECT_EQ(SaveFailureText(),
              "保存失败：" + (DataFolder() / "SaveManager_AppSave.config").string() + " 挡住了保存，请把它移走");
    // The panel closes although the profile could not be written, because the run has taken the
    // new order.
    EXPECT_FALSE(Panel().IsVisible());
    // The profile holds the order only until the game is next started, so the run has to hold it itself.
    EXPECT_FALSE(Run().GetBuildAllocInts().empty());
    EXPECT_EQ(Run().GetBaseBuildAllocBuilds().front(), "102");
}

using PostStationTest = GameFixture;

TEST_F(PostStationTest, ChosenTradeStartsWhenThePanelCloses)
{
    StartGameWithScreen();
    Ui.TapText("驿站");
    EXPECT_TRUE(UiDriver::IsShown("PostStationPanel/EmptyHint"));
    Ui.TakePictures("PostStationPanel-empty");
    Ui.Tap("PostStationPanel/Close");

    AddCapacity(30, 0, 60);
    Mode().SetRenKo(40);
    SetStock("Ma", 5);
    Place("1212", {2, 3});
    auto& station = dynamic_cast<GBuildBlockBuilder&>(Place("1206", {2, 2}));
    // The first station needs its Ma to become active; the wait gives up after 30 and ends the
    // test.
    ASSERT_TRUE(RunUntil([] { return Mode().YiZhanDatas.begin()->second.at(0)->IsActivate; }, 30));
    // With the stock gone the second station cannot start, which gives the panel a disabled slot
    // to show.
    SetStock("Ma", 0);
    Place("1206", {2, 4});
    RunFor(10);

    Ui.TapText("驿站");
    const auto stations = UI::GetUI<PostStationPanel>().Node().GetComponentsInChildren<PostStation::PostStationList>();
    ASSERT_EQ(stations.size(), 2U);
    EXPECT_EQ(stations[1]->Title->Text(), "驿\n站\n二");
    EXPECT_TRUE(stations[0]->Items[2]->Suo->IsActive());
    EXPECT_TRUE(stations[1]->Items[0]->Disabled->IsActive());

    PostStation::PostStationItem& slot = *stations[0]->Items[0];
    EXPECT_EQ(slot.BottomText->Text(), "已停用");
    Ui.Tap(*slot.LeftButton);
    EXPECT_EQ(slot.StateTitle->Text(), "购买");
    // The menu is looked up after the tap that opens it. Children count from zero, so at(1) is the
    // second offer.
    const auto pickSecondOffer = [&] {
        Ui.Tap(*slot.DropdownList);
        Ui.Tap(*slot.DropdownList->OpenMenu()->FindDescendant("Content")->Children().at(1));
    };
    pickSecondOffer();
    EXPECT_EQ(slot.Info->Index, 1);
    Ui.Tap(*slot.LeftButton);
    // Changing the kind of trade puts the offer back to the first one, so the second has to be
    // picked again.
    EXPECT_EQ(slot.Info->Index, 0);
    pickSecondOffer();
    EXPECT_THAT(slot.BottomText->Text(), testing::StartsWith("获得 "));
    Ui.TakePictures("PostStationPanel");
    // The slot already shows the new trade, but the station gets no trigger while the panel is
    // open.
    EXPECT_TRUE(Mode().GetYiZhanTriggers(station).empty());

    Ui.Tap("PostStationPanel/Close");
    Step();
    EXPECT_THAT(UI::Descriptions::LeftText(station), testing::HasSubstr(R"(出售<sprite name="Stone">)"));
}

} // namespace
