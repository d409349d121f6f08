/*
 * Checks the in-game screen against the state of the run beneath it: free tiles, panning and
 * tapping, speed buttons, counters, tutorial tasks and the wave timeline. The tests start a run
 * with Play or PlayOnEmptyBoard, change the save or the board directly, step a frame or more, and
 * read the widgets back. Those steps matter, because many widgets are refreshed by the frame and
 * not by the change itself. Where exact times or stocks count, the game speed is set to 0 first.
 */
#include "config/keys.h"
#include "engine/core/clock.h"
#include "engine/widgets/canvas.h"
#include "foundation/events/ui_events.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/flow/d_beginner_tutorial_procedure.h"
#include "game/units/fight_cheng_qiang_default.h"
#include "gas/game/attribute_sets.h"
#include "in_game_fixture.h"
#include "services/app_save_manager.h"
#include "ui/ingame/waves/m_wave_item.h"
#include "ui/ingame/waves/m_wave_progress.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using namespace UI::Panels::PGameModeDefault;

namespace {

class InGameScreen : public InGameFixture {
public:
    // Looks at the topmost object under the point. The field itself counts, and so do the buttons
    // that belong to buildings, since they lie on the board and are not bars.
    static bool IsFieldAt(Vec2 point)
    {
        const SceneObject* top = Engine::Canvas::Current()->ObjectAt(point);
        return top && (top->Name == "Field" || top->IsWithin(*Screen().UIBuildRoot));
    }

    /// Whether nearly all of a tile is on the screen and under no bar.
    static bool IsTileClear(Vec2i tile)
    {
        // The corners are scaled by 0.38 around the tile's position, so tile (2, 3) is probed at x
        // 1.62 and 2.38 and y 2.62 and 3.38. An edge that is slightly covered is tolerated.
        const std::array corners{Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)};
        return std::ranges::all_of(corners,
                                   [&](Vec2 to) { return IsFieldAt(UiDriver::World(Vec2(tile) + to * 0.38f)); });
    }

    // A negative distance drags the board to the left and brings columns further right into view.
    // The wait lets the movement come to rest before positions are read.
    void Pan(float pixels)
    {
        Ui.Drag(Vec2(600, 300), Vec2(600 + pixels, 300));
        RunFor(0.6f);
    }

    static MWaveProgress& Timeline() { return UiDriver::Control("Timeline").RequireComponent<MWaveProgress>(); }
    // Waves are keyed by their index from zero, so Marker(0) is the first wave.
    static MWaveItem& Marker(int wave) { return Timeline().Waves.At(wave)->RequireComponent<MWaveItem>(); }
};

TEST_F(InGameScreen, LeavesEveryTileOfTheFirstAndTheLastStageClear)
{
    Play();
    RunFor(2);
    Ui.TakePictures("InGame-start");
    for (const Vec2i& size : {Vec2i(1280, 640), Vec2i(1920, 1080), Vec2i(2400, 1080)}) {
        UiDriver::SetScreenSize(size.x, size.y);
        // The new size needs frames for the layout and the view to adapt before tiles are probed.
        Step(2);
        // The entries of YesStageXTile are the last column of their stages: front for the first
        // stage, back for the last.
        for (int x = 0; x <= Mode().YesStageXTile.front(); ++x) {
            for (int y = 0; y < 7; ++y)
                EXPECT_TRUE(IsTileClear({x, y})) << x << "," << y << " at width " << size.x;
        }
    }

    UiDriver::SetScreenSize(1280, 640);
    // Puts a wall in the column of the last stage and gives the view time to follow.
    Place(Manager::BuildKeys::ZhuanChengQiang, {Mode().YesStageXTile.back(), 3});
    RunFor(6);
    Pan(-280);
    Ui.TakePictures("InGame-last-stage");
    // Starts at column 6, because the pan has moved the columns on the left out of the view.
    for (int x = 6; x <= Mode().YesStageXTile.back(); ++x) {
        for (int y = 0; y < 7; ++y)
            EXPECT_TRUE(IsTileClear({x, y})) << x << "," << y;
    }
}

TEST_F(InGameScreen, AShortTouchTapsABuildingAndALongerOnePans)
{
    PlayOnEmptyBoard();
    Place("101", {2, 3});
    Step();
    // The position is kept from before the pan, as the reference for how far the board moves.
    const Vec2 house = Tile(2, 3);

    Ui.Drag(house, house - Vec2(30, 0));
    RunFor(0.6f);
    EXPECT_FALSE(Ui.IsShown("PopupInfoPanel"));
    // The board follows at 0.02 tile widths a pixel, so 30 pixels move the house by 0.6 of a tile
    // to the left. The difference of the two Tile calls is one tile's width on the screen.
    EXPECT_NEAR(Tile(2, 3).x, house.x - 30 * 0.02f * (Tile(3, 3).x - Tile(2, 3).x), 0.5f);

    Ui.Tap(Tile(1, 3));
    EXPECT_FALSE(Ui.IsShown("PopupInfoPanel"));
    // Nine pixels still count as a tap while the 30 above did not. The tile is asked for again
    // because the board has moved since.
    Ui.Drag(Tile(2, 3), Tile(2, 3) + Vec2(9, 0));
    EXPECT_THAT(Ui.AllText("PopupInfoPanel"), HasSubstr("民宅"));
}

TEST_F(InGameScreen, AWarningMarkerWinsOverItsBuilding)
{
    PlayOnEmptyBoard();
    auto& carpenter = dynamic_cast<GBuildBlockBuilder&>(Place("134", {1, 2}));
    auto& barracks = dynamic_cast<GBuildBlockBuilder&>(Place("102", {3, 4}));
    RunFor(0.2f);

    // Taps the marker's own place in the world. The answer must be the warning about missing
    // neighbours and not the building's information.
    Ui.Tap(UiDriver::World(carpenter.NoXiangLin->Position()));
    EXPECT_THAT(Ui.AllText("MessageBoxPanel"), HasSubstr("该建筑缺少必要的相邻建筑伐木营地、仓库，无法工作。"));
    Ui.TapText("我知道了");

    Ui.Tap(UiDriver::World(barracks.NoBinYingEffect->Position()));
    Ui.TapText("推荐布局");
    // The caption shows that the advice opens on a given layout; the next page is read after its
    // change has had time to finish.
    EXPECT_EQ(Ui.Text("TuiJianBuJuPanel/Caption"), "起步：营地与木器");
    Ui.Tap("TuiJianBuJuPanel/Next");
    RunFor(1);
    EXPECT_EQ(Ui.Text("TuiJianBuJuPanel/Caption"), "农舍、麦田与牲畜");
    Ui.TakePictures("TuiJianBuJuPanel");
}

TEST_F(InGameScreen, MarksTheSpeedInForce)
{
    Play();
    EXPECT_TRUE(Ui.IsShown("SpeedX1/Selected"));
    Ui.Tap("SpeedX2");
    EXPECT_EQ(Engine::Time::Scale(), 2);

    Ui.Tap("ButtonViews/Build");
    // The open menu stops the clock, so the mark moves to SpeedStart. Closing it has to bring back
    // the double speed chosen before, not the normal one.
    EXPECT_TRUE(Ui.IsShown("SpeedStart/Selected"));
    EXPECT_FALSE(Ui.IsShown("SpeedX2/Selected"));
    Ui.Tap("BuildPanel/Close");
    EXPECT_TRUE(Ui.IsShown("SpeedX2/Selected"));
}

TEST_F(InGameScreen, ItsButtonsOpenTheirPanels)
{
    Play();
    const std::pair<const char*, const char*> doors[] = {
        {"Points/KeJiZhi", "YanJiuShuoMingPanel"},
        {"ButtonViews/YiZhan", "PostStationPanel"},
        {"ButtonViews/FenPei", "AllocWeightPanel"},
        {"Top/Setting", "SettingPanel"},
    };
    for (const auto& [button, panel] : doors) {
        Ui.Tap(button);
        EXPECT_TRUE(Ui.IsShown(panel)) << panel;
        // Hides the panel again, as it could cover the button that is tapped next.
        Ui.Control(panel).RequireComponent<UI::PanelBase>().Hide();
    }
}

TEST_F(InGameScreen, OpensTheDrawsWhenTheirPointsAreThere)
{
    Play({.Country = "华夏"});
    SetStock("MoFaZhi", Mode().Save->GetNextMoFaZhi());
    // Having the points for this draw opens nothing in this run.
    EXPECT_FALSE(Ui.IsShown("MSkillCardChoosePanel"));

    const int price = Mode().Save->GetNextKeJiZhi();
    SetStock("KeJiZhi", price - 1);
    EXPECT_FALSE(Ui.IsShown("KeJiChoosePanel"));
    SetStock("KeJiZhi", price);
    // The panel opens as soon as the stock reaches the price, with no step in between; one point
    // less was not enough.
    EXPECT_TRUE(Ui.IsShown("KeJiChoosePanel"));
    EXPECT_EQ(Screen().KeJiZhiText->Text(), fmt::format("{} / {}", price, price));
}

TEST_F(InGameScreen, CountersFollowTheRunOnceAFrame)
{
    Play();
    Mode().SetGameSpeed(0);
    SetStock("Wood", 7);
    // Two changes fall into one frame. The label may not show the last one until frames have run.
    SetStock("Wood", 1234);
    EXPECT_NE(Ui.Text("底部/Wood"), "1234");
    RunFor(0.2f);
    EXPECT_EQ(Ui.Text("底部/Wood"), "1234");
    // The changed counter is caught while it is enlarged, and an untouched one keeps its size. The
    // game speed is 0, so this effect does not wait for game time.
    EXPECT_GT(Ui.Control("底部/Wood/Value").LocalScale().x, 1);
    EXPECT_EQ(Ui.Control("底部/Stone/Value").LocalScale().x, 1);

    const Label& food = Ui.Control("UIInfoShow (3)/Value").RequireComponent<Label>();
    AddCapacity(100, 0, 5);
    Step(2);
    // The number is green while there is room for more people and turns red when their count
    // reaches the limit.
    EXPECT_EQ(food.Color, Color::FromRgb(0xa9d190));
    Mode().SetRenKo(Mode().RenKoLimit());
    Step(2);
    EXPECT_EQ(food.Color, Color::FromRgb(0xff9d9a));

    Ui.Tap("layout1/GameModeDefaultPanel(Clone)/Context/底部/Root/UIInfoShow (3)/Icons (1)/ShiWuZhi");
    EXPECT_TRUE(Ui.IsShown("ShiWuZhiInfoPanel"));
}

TEST_F(InGameScreen, TheKhanateCountsYurtsAndHasNoPriorities)
{
    Play({.Country = "汗国"});
    EXPECT_FALSE(Ui.IsShown("FenPei") || Ui.IsShown("JuMinRoot") || Ui.IsShown("JunYingRoot"));
    // The text ends with the present and the highest number of people, as in /12/40.
    EXPECT_THAT(Ui.Text("MengGuBaoRoot"), testing::EndsWith(fmt::format("/{}/{}", Mode().RenKo(), Mode().MaxRenKo())));
    Ui.TakePictures("InGame-khanate");
    Ui.Tap("MengGuBaoRoot/Icons (1)/MengGuBao");
    EXPECT_THAT(Ui.AllText("MessageBoxPanel"), HasSubstr("全民皆兵"));
}

TEST_F(InGameScreen, IsReusedForAnotherGameWithoutLeftovers)
{
    Play();
    Ui.Tap("TouGuInfo");
    Ui.TapText("不再提示");
    // The choice is kept in the profile, which is why the hint stays away in the next game as
    // well.
    EXPECT_EQ(AppSaveManager::Instance().Data.IsShowTouGu, true);

    Screen().Hide();
    EndGame();
    Play({.Country = "维京"});
    EXPECT_FALSE(Ui.IsShown("TouGuInfo"));
    // Showing the screen a second time may not subscribe again: with two handlers one click would
    // act twice.
    EXPECT_EQ(Screen().SpeedX2->Clicked.Count(), 1U);
    // A button left over from the first game would make the node's children outnumber the map's
    // entries.
    EXPECT_EQ(Screen().UIBuildRoot->Children().size(), Screen().UIBuildObjects.size());
    EXPECT_EQ(Ui.Text("底部/Wood"), std::to_string(Stock("Wood")));
    Ui.TakePictures("InGame-vikings");

    // It goes on ticking while a game ends beneath it.
    EndGame();
    EXPECT_EQ(Screen().WeeklyText->Text(), "1");
}

TEST_F(InGameScreen, ListsTheTutorialsTasks)
{
    Play({.IsTutorial = true});
    auto& tutorial = Mode().GetProcedure<DBeginnerTutorialProcedure>();
    Ui.WaitUntilShown("MessageBoxPanel");
    Ui.TapText("开始游戏");
    // The task list is filled some time after the first box is answered, so the test waits for it
    // instead of counting frames.
    Ui.WaitFor([&] { return !tutorial.Tutorials.empty(); });
    Ui.TapText("接取任务");
    Ui.Tap("VideoPopupPanel/Close");
    Ui.WaitUntilHidden("MessageBoxPanel");
    // One child more than there are tutorials is expected under the task root.
    ASSERT_EQ(Screen().TaskRoot->Children().size(), tutorial.Tutorials.size() + 1);
    EXPECT_THAT(Ui.AllText("Tasks"), HasSubstr("教程任务1/14"));
    EXPECT_EQ(Screen().UIBuildObjects.size(), 0U);
    Ui.TakePictures("InGame-tutorial");
}

TEST_F(InGameScreen, TheTimelineShowsTheComingWaves)
{
    Play();
    Mode().SetGameSpeed(0);
    // The moment when the first wave is due; the loop sets the run's clock to a given distance
    // before it.
    const auto due = static_cast<float>(Battle().GetLevelTime(0));
    // The pulsing starts below 120 seconds: at exactly 120 the marker is still, at 119 it pulses.
    for (const auto& [secondsLeft, pulses] : {std::pair(120.0f, false), std::pair(119.0f, true)}) {
        Mode().Save->SetTime(due - secondsLeft);
        Step(2);
        EXPECT_EQ(Marker(0).IsPulsing(), pulses);
        // The full width stands for 600 seconds, so a wave 120 seconds away sits at 0.2 of
        // MaxWidth.
        EXPECT_FLOAT_EQ(Marker(0).Box().AnchoredPosition().x, secondsLeft / 600 * Timeline().MaxWidth);
    }
    Ui.Tap(Marker(0));
    const std::string aboutFirstWave = Ui.AllText("MessageBoxPanel");
    Ui.TakePictures("InGame-wave");
    Ui.Tap("MessageBoxPanel/Close");
    Ui.Tap("Timeline/Castle");
    // With the first wave still to come, the castle gives the same account as that wave's marker.
    EXPECT_EQ(Ui.AllText("MessageBoxPanel"), aboutFirstWave);
    Ui.Tap("MessageBoxPanel/Close");

    const int last = static_cast<int>(Battle().Levels.size()) - 1;
    Mode().Save->SetLevelIndex(last);
    Step();
    // At the last index a single marker is left, yet the castle already reports that no further
    // wave follows.
    EXPECT_EQ(Timeline().Waves.Keys(), std::vector{last});
    Ui.Tap("Timeline/Castle");
    EXPECT_EQ(ToastText(), "暂无下一波怪物。");
}

TEST_F(InGameScreen, TheTimelineOfAnEndlessRunGoesOnPastTheLastLevel)
{
    Play({.Level = "D5"});
    Mode().SetGameSpeed(0);
    // An index two past the end of the level list, which a run with a fixed number of waves has no
    // entry for.
    const int next = static_cast<int>(Battle().Levels.size()) + 2;
    Mode().Save->SetLevelIndex(next);
    Step();
    EXPECT_EQ(std::ssize(Timeline().Waves), Timeline().MaxCount + 1);
    // Markers count from one for the player: index 12 is shown as 13.
    EXPECT_EQ(Marker(next).NumberText->Text(), std::to_string(next + 1));
    Ui.Tap("Timeline/Castle");
    EXPECT_THAT(Ui.AllText("MessageBoxPanel"), HasSubstr("无尽"));
}

TEST_F(InGameScreen, TheTimelineIsShadedByTheWallsDamage)
{
    Play();
    auto& wall = *Mode().GetChengQiang()->Node().RequireComponent<FightChengQiangDefault>().Attribute;
    // The wall keeps three quarters of its blood, so the shade must cover the missing quarter: 1 -
    // 0.75 = 0.25.
    wall.FBlood.SetBaseValue(wall.FBloodMax.CurrentValue() * 0.75f);
    Step();
    EXPECT_NEAR(Timeline().HuiImage->FillAmount, 0.25f, 0.01f);
}

} // namespace
