/*
 * Launches the game against prepared saves, profiles and preferences, then works the main menu by
 * taps and checks which panel, toast or game mode results. Several tests launch more than once, so
 * that a later launch meets what an earlier one left on the disk. The menu has a running town of
 * its own behind it, a game mode with IsMainUI set, and three tests make that town fall to see
 * that a fresh town or the player's own game follows. The helpers at the top turn controls and
 * board tiles into screen rectangles, so that the layout test can tell what covers what.
 */
#include "engine/core/fields.h"
#include "engine/platform/browser.h"
#include "engine/platform/screen.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/graphic.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/mode/game_mode_manager.h"
#include "services/ju_wai_task_manager.h"
#include "services/save_manager.h"
#include "services/user_manager.h"
#include "support/game/menu_fixture.h"

#include <gmock/gmock.h>

using Engine::Graphic;
using Engine::Rect;
using Engine::RectTransform;
using Manager::GameModeManager;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using MainMenu = MenuFixture;

// Notes the addresses it is asked to open, in order, so that a test can check them without a real
// browser.
struct RecordingBrowser final : Engine::Browser {
    std::vector<std::string> Opened;
    void Open(const std::string& url) override { Opened.push_back(url); }
};

// Both corners are converted and then sorted by axis, because the way to the screen may flip one.
// Overlap relies on Min being the lesser corner.
Rect OnScreen(SceneObject& control)
{
    RectTransform& rect = RectTransform::Of(control);
    const Rect local = rect.LocalRect();
    const Vec2 a = rect.LocalToScreen(local.Min);
    const Vec2 b = rect.LocalToScreen(local.Max);
    return {glm::min(a, b), glm::max(a, b)};
}

/// The tiles of the board from `first` to `last`, both included, as the world camera shows them.
Rect OnScreen(Vec2i first, Vec2i last)
{
    // GetXY gives the middle of a tile, so half a tile is taken off at the first and added at the
    // last. With the same tile as both, the result is that one whole tile.
    const auto& board = *GameModeDefault::Running().Block;
    const Vec2 origin(board.Node().Position());
    return {UiDriver::World(origin + board.GetXY(first) - board.BlockSize / 2.0f),
            UiDriver::World(origin + board.GetXY(last) + board.BlockSize / 2.0f)};
}

/// More than a shared edge.
bool Overlap(const Rect& a, const Rect& b)
{
    // The comparisons are strict: spans of 0 to 10 and 10 to 20 touch without overlapping, since
    // 10 < 10 is false.
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

/// The name of the first thing that any shown panel draws over the area, or nothing.
std::string WhatCovers(const Rect& area)
{
    for (int layer = 1; layer <= 5; ++layer) {
        for (auto* graphic : UiDriver::Control(fmt::format("layout{}", layer)).GetComponentsInChildren<Graphic>()) {
            // Disabled graphics and those under an inactive parent draw nothing and are passed
            // over. Colour is not looked at, so a fully transparent graphic still counts as a
            // cover.
            if (graphic->IsActiveAndEnabled() && graphic->Node().IsActiveInScene() &&
                Overlap(OnScreen(graphic->Node()), area))
                return graphic->Node().Name;
        }
    }
    return "";
}

TEST_F(MainMenu, TheFirstLaunchLandsInTheTutorialAndLaterOnesOfferIt)
{
    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MainPanel"));
    EXPECT_TRUE(UiDriver::IsShown("GameModeDefaultPanel"));
    ASSERT_TRUE(Mode().Save->GetIsTutorial());
    // The run is remembered by its id and saved, so that the end of the test can tell a resumed
    // run from a new one.
    const std::string run = Mode().Save->GetId();
    Mode().AutoSaveData();

    Launch();
    EXPECT_TRUE(Mode().Info.IsMainUI);
    Ui.TapText("研究");
    EXPECT_EQ(ToastText(), "完成新手任务后可进入研究");
    Ui.TapText("继续游戏");
    EXPECT_EQ(UiDriver::Text("MessageBoxPanel/Title"), "新手教程");
    // Declining the tutorial box is what loads the saved run; the same id below shows that no new
    // one was begun.
    Ui.Tap("MessageBoxPanel/Cancel");
    FinishLoading();
    EXPECT_EQ(Mode().Save->GetId(), run);
}

TEST_F(MainMenu, SkippingTheTutorialTakesTwoPressesAndStartsNothing)
{
    // An empty record in slot 0 is enough for the launch to stop at the menu instead of entering
    // the tutorial, which still counts as undone.
    SaveManager::Instance().SaveDataFile(0, "{}", "");
    Launch();
    Ui.TakePictures("UpdateNotice");
    Ui.TapText("我知道了");
    Ui.Tap("MainPanel/Start");
    Ui.TapText("跳过教程");
    // The first press leaves the profile as it was; it takes the second to set the flag, which is
    // then read from the stored profile.
    EXPECT_FALSE(Profile().GetIsTutorialSuccess());
    Ui.TakePictures("SkipTutorial");
    Ui.TapText("跳过教程");
    EXPECT_TRUE(StoredProfile().IsTutorialSuccess);

    Ui.Tap("MainPanel/Start");
    EXPECT_TRUE(UiDriver::IsShown("NewGameBoxPanel"));
    EXPECT_TRUE(Mode().Info.IsMainUI);
}

TEST_F(MainMenu, StartsTheChosenCountryAtADifficultyThatHasBeenOpened)
{
    WriteVeteran();
    Launch({.GroupAddress = "https://example.org/group"});
    Ui.TakePictures("MainPanel");
    // D4 is marked as beaten before the choice opens, so that 无尽, which starts D5, can be picked.
    Profile().AddUniqueId("LevelSuccess_D4");
    Ui.TapText("开始游戏");
    Ui.TapText("维京");
    EXPECT_EQ(UiDriver::Text("CountryDes"), "当前选择的国家是 维京");
    Ui.TapText("普通");
    EXPECT_THAT(UiDriver::Text("WaveDes"), HasSubstr("维京一面临海"));
    Ui.TakePictures("NewGameBoxPanel");

    // Changes the difficulty after 普通 was picked: the last choice has to win, and the country
    // chosen earlier has to survive it.
    Ui.TapText("无尽");
    Ui.Tap("NewGameBoxPanel/Start");
    FinishLoading();
    EXPECT_EQ(Mode().Save->GetCountry(), "维京");
    EXPECT_EQ(Mode().Info.Level, "D5");
    EXPECT_TRUE(UiDriver::IsShown("GameModeDefaultPanel"));
    EXPECT_FALSE(UiDriver::IsShown("MainPanel"));
}

// The world camera shows the board from its left end, where the town of the first stage stands; a screen narrower than
// the world gets bands above and below it, and a wider one more of the board to the right.
TEST_F(MainMenu, LeavesTheTownItsWallAndTheFieldBeforeItInSightInEveryShapeOfWindow)
{
    struct Area {
        const char* Name;
        Vec2i First, Last;
    };
    // Both corners are included, so the town from {0, 1} to {3, 5} is 4 by 5 tiles and the wall is
    // a single column of 7.
    const Area sights[] = {
        {"the town", {0, 1}, {3, 5}}, {"the first wall", {4, 0}, {4, 6}}, {"the field before it", {5, 1}, {7, 5}}};

    WriteVeteran();
    // The shapes run from 3.2 times as wide as high to higher than wide; 2:1 comes in two sizes,
    // to tell the effect of size from that of shape.
    for (const Vec2i& size :
         {Vec2i(1600, 800), Vec2i(1280, 960), Vec2i(640, 320), Vec2i(2560, 800), Vec2i(800, 1200)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        LaunchInWindow(size);
        ASSERT_TRUE(Mode().Info.IsMainUI);

        // Compared with an empty name rather than tested as a flag, so that a failure prints which
        // graphic is in the way.
        for (const auto& [name, first, last] : sights)
            EXPECT_EQ(WhatCovers(OnScreen(first, last)), "") << name;
        const Rect screen{{0, 0}, Engine::Shared<Engine::Screen>().Size()};
        const Rect banner = OnScreen(UiDriver::Control("MainPanel/Image"));
        for (const char* needed : {"MainPanel/Purse", "DailyGift", "MainPanel/Dock"}) {
            const Rect control = OnScreen(UiDriver::Control(needed));
            EXPECT_FALSE(Overlap(control, banner)) << needed;
            // For upright rectangles, both corners inside the screen mean that the whole control
            // is.
            EXPECT_TRUE(screen.Contains(control.Min) && screen.Contains(control.Max)) << needed;
        }
    }
}

TEST_F(MainMenu, ATownThatFallsBehindTheMenuIsFollowedByAFreshOne)
{
    LaunchAsVeteran();
    // The handle turns false once the fallen town's mode is destroyed, which the wait below relies
    // on.
    const Handle<GameModeDefault> fallen(&Mode());
    // Sets the old town's clock to at least 600, so that a time below 160 later on cannot be the
    // old town's.
    Mode().Save->AddTime(600);
    Mode().GetProcedure<DBattleStageProcedure>().SwitchToState(DBattleStageProcedure::Procedure::战斗失败);
    bool isCovered = false;
    Ui.WaitFor([&] {
        // Looked at on every check of the wait, because a loading screen that came and went would
        // escape a single look at the end.
        isCovered = isCovered || UiDriver::IsShown("GameLoadingPanel") || !UiDriver::IsShown("MainPanel");
        // Both conditions are needed: before the new load begins nothing is loading either, but
        // the fallen town still exists.
        return !fallen && !GameModeManager::Instance().IsLoading();
    });
    EXPECT_FALSE(isCovered) << "the new town loads behind the menu";
    EXPECT_TRUE(Mode().Info.IsMainUI);
    EXPECT_LT(Mode().GetTime(), 160) << "it starts from the record";
    EXPECT_TRUE(UiDriver::IsShown("MainPanel"));
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel"));
    EXPECT_EQ(ToastText(), "");
    Ui.TapText("开始游戏");
    EXPECT_TRUE(UiDriver::IsShown("NewGameBoxPanel"));
}

TEST_F(MainMenu, AGameStartedAsTheTownBehindTheMenuFallsIsTheOneThatPlays)
{
    LaunchAsVeteran();
    Ui.TapText("开始游戏");
    // The town falls between press and release, so the click that starts the game is completed
    // after the defeat has been set off.
    Ui.Press("NewGameBoxPanel/Start");
    Mode().GetProcedure<DBattleStageProcedure>().SwitchToState(DBattleStageProcedure::Procedure::战斗失败);
    Ui.Release();
    FinishLoading();
    EXPECT_FALSE(Mode().Info.IsMainUI);
    EXPECT_TRUE(UiDriver::IsShown("GameModeDefaultPanel"));
    EXPECT_FALSE(UiDriver::IsShown("MainPanel"));
}

TEST_F(MainMenu, AGameStartedWhileTheTownBehindTheMenuStartsAgainIsTheOneThatPlays)
{
    // The new-game choice's start is tapped at every frame of the new town's start in turn.
    int moment = 0;
    // The loop has no upper bound of its own. Each pass launches afresh and taps one frame later
    // than the last, until the new town is ready before the tap.
    for (;; ++moment) {
        SCOPED_TRACE(fmt::format("{} frames into the new town's start", moment));
        LaunchAsVeteran();
        Ui.TapText("开始游戏");
        Ui.TapText("维京");
        Mode().GetProcedure<DBattleStageProcedure>().SwitchToState(DBattleStageProcedure::Procedure::战斗失败);
        // Taken while the fallen town is still the current mode, before the wait lets its
        // successor start loading.
        const Handle<GameModeDefault> fallen(&Mode());
        Ui.WaitFor([] { return GameModeManager::Instance().IsLoading(); });
        Step(moment);
        // The new town has finished starting, so no moment within its start is left to try.
        if (!GameModeManager::Instance().IsLoading())
            break;
        Ui.Tap("NewGameBoxPanel/Start");
        EXPECT_TRUE(UiDriver::IsShown("GameLoadingPanel")) << "the player's own start shows the loading screen";
        FinishLoading();
        ASSERT_TRUE(GameModeDefault::Current());
        EXPECT_FALSE(Mode().Info.IsMainUI);
        EXPECT_EQ(Mode().Save->GetCountry(), "维京");
        EXPECT_TRUE(UiDriver::IsShown("GameModeDefaultPanel"));
        EXPECT_FALSE(UiDriver::IsShown("MainPanel"));
        EXPECT_FALSE(fallen);
    }
    // Guards against a loop that checks nothing: a load that was over at once would break at
    // moment 0. Ending above 2 means that the taps at 0, 1 and 2 frames were all tried.
    EXPECT_GT(moment, 2) << "the new town takes frames to start";
}

TEST_F(MainMenu, FollowsTheLogin)
{
    LaunchAsVeteran();
    EXPECT_FALSE(UiDriver::IsShown("MainPanel/Group"));
    // The checks follow without a wait, so the menu has to hide its controls by the time Spawn
    // returns.
    Spawn(Lifetime::Application(), UserManager::Instance().Logout());
    EXPECT_FALSE(UiDriver::IsShown("MainPanel/Start"));
    EXPECT_FALSE(UiDriver::IsShown("MainPanel/Ranking"));
    Ui.TakePictures("MainPanel-LoggedOut");

    Ui.TapText("登录");
    Ui.WaitUntilShown("MainPanel/Ranking");
    Ui.TapText("开始游戏");
    EXPECT_TRUE(UiDriver::IsShown("NewGameBoxPanel"));
}

TEST_F(MainMenu, AsksForARatingOnceAndNotOverTheUpdateNotice)
{
    SaveManager::Instance().SaveDataFile(0, "{}", "");
    // Enough play time for the request to be due already at the first launch, where the update
    // notice has to come up instead of it.
    Engine::Preferences::SetFloat(UserManager::KEY_TOTAL_PLAY_TIME, 7200);
    Launch();
    EXPECT_EQ(UiDriver::Text("AppUpdateBoxPanel/Title"), "更新公告");

    Launch({.StorePageAddress = "https://example.org/store"});
    // Put in place before the tap, so that the address is noted instead of opened. The static_cast
    // below is valid because of this line.
    Engine::Install<Engine::Browser>(std::make_unique<RecordingBrowser>());
    Ui.TakePictures("RatingRequest");
    Ui.TapText("前往Tap发好评");
    EXPECT_THAT(static_cast<RecordingBrowser&>(Engine::Shared<Engine::Browser>()).Opened,
                ElementsAre("https://example.org/store"));
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel"));

    // The request was answered in the launch before, and this one must not repeat it.
    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel"));
}

TEST_F(MainMenu, TheDailyGiftRunsOutAndComesBackTheNextDay)
{
    LaunchAsVeteran();
    // Five claims use up the day's allowance, after which the button must no longer be usable.
    for (int claim = 0; claim < 5; ++claim) {
        Ui.Tap("DailyGift/Claim");
        Ui.TapText("确认");
    }
    EXPECT_EQ(UiDriver::Text("MainPanel/Purse/GongXun"), "30");
    EXPECT_FALSE(IsUsable("DailyGift/Claim"));

    // Exactly one day, 86,400,000 milliseconds, so the clock shows the same time on the next date.
    // The step after it lets the panel take notice.
    Engine::WallClock::Set(Engine::WallClock::UtcMilliseconds() + 24 * 3600 * 1000);
    Step();
    EXPECT_THAT(UiDriver::Text("DailyGift/Des"), HasSubstr("今日剩5次"));
    EXPECT_TRUE(IsUsable("DailyGift/Claim"));
}

TEST_F(MainMenu, TheGuidedTaskLeadsThroughTheFirstResearchBackToTheGame)
{
    WriteVeteran(true);
    AppSaveData profile = StoredProfile();
    // Two different amounts, so that a dialog that swapped the two resources would fail the check.
    profile.Resource = AppSaveData::Amounts{{"GongXun", 12}, {"RongYu", 34}};
    SaveManager::Instance().AppSaveDataFile(Engine::ToJsonText(profile));
    Launch();
    Ui.TakePictures("GuidedTask-Dialog");
    // It names what the purse beneath it holds.
    EXPECT_THAT(UiDriver::Text("MessageBoxPanel2/Context"),
                HasSubstr(R"(拥有12<sprite name="GongXun">和34<sprite name="RongYu">)"));
    EXPECT_EQ(UiDriver::Text("MainPanel/Purse/GongXun"), "12");
    Ui.TapText("接取任务");
    // The controls stand in the order in which the task leads to them. The task must still be
    // running before each tap, and the tap on the last control has to end it.
    for (const char* control : {"MainPanel/Button (2)", "TechOutsiderItem[援军]/研究",
                                "TechOutsiderItem[更强援军1]/研究", "TechsOutsiderPanel/close", "MainPanel/Continue"}) {
        RunFor(0.3f);
        ASSERT_TRUE(JuWaiTaskManager::Instance().TaskCurrent) << control;
        // True in one pass, the third: the first research is done by then and the second is about
        // to be tapped.
        if (Profile().GetTechOutsiders().size() == 1)
            Ui.TakePictures("GuidedTask-Research");
        // The prompt's own button lies over the control.
        Ui.Tap(UiDriver::Target(control).Point);
    }
    EXPECT_FALSE(JuWaiTaskManager::Instance().TaskCurrent);
    EXPECT_THAT(StoredProfile().TechOutsiders.value(), ElementsAre("援军", "更强援军1"));
    EXPECT_TRUE(UiDriver::IsShown("SaveReadPanel"));

    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel2"));
}

// The settings that would note it cannot be written: the request is made all the same, and the failure is logged as
// the failed save that it is.
TEST_F(MainMenu, AsksForARatingThatTheDiskCannotNote)
{
    SaveManager::Instance().SaveDataFile(0, "{}", "");
    Engine::Preferences::SetFloat(UserManager::KEY_TOTAL_PLAY_TIME, 7200);
    Launch();
    ASSERT_EQ(UiDriver::Text("AppUpdateBoxPanel/Title"), "更新公告");
    // Made after the first launch, which shows the update notice in place of the request. It lives
    // to the end of the test and so covers the launch that tries to note the request.
    const Engine::Files::FolderSyncs failing(DataFolder() / Engine::Preferences::FileName);
    ExpectError("评价请求的记录保存失败");
    Launch();
    EXPECT_EQ(UiDriver::Text("MessageBoxPanel/Title"), "支持作者");
    EXPECT_FALSE(WasLogged("Unhandled error"));
}

} // namespace
