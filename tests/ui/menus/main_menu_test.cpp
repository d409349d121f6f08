#include "engine/platform/browser.h"
#include "engine/storage/preferences.h"
#include "services/ju_wai_task_manager.h"
#include "services/save_manager.h"
#include "services/user_manager.h"
#include "support/game/menu_fixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using MainMenu = MenuFixture;

struct RecordingBrowser final : Engine::Browser {
    std::vector<std::string> Opened;
    void Open(const std::string& url) override { Opened.push_back(url); }
};

TEST_F(MainMenu, TheFirstLaunchLandsInTheTutorialAndLaterOnesOfferIt)
{
    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MainPanel"));
    EXPECT_TRUE(UiDriver::IsShown("GameModeDefaultPanel"));
    ASSERT_TRUE(Mode().Save->GetIsTutorial());
    const std::string run = Mode().Save->GetId();
    Mode().AutoSaveData();

    Launch();
    EXPECT_TRUE(Mode().Info.IsMainUI);
    Ui.TapText("研究");
    EXPECT_EQ(ToastText(), "完成新手任务后可进入研究");
    Ui.TapText("继续游戏");
    EXPECT_EQ(UiDriver::Text("MessageBoxPanel/Title"), "新手教程");
    Ui.Tap("MessageBoxPanel/Cancel");
    FinishLoading();
    EXPECT_EQ(Mode().Save->GetId(), run);
}

TEST_F(MainMenu, SkippingTheTutorialTakesTwoPressesAndStartsNothing)
{
    SaveManager::Instance().SaveDataFile(0, "{}", "");
    Launch();
    Ui.TakePictures("UpdateNotice");
    Ui.TapText("我知道了");
    Ui.Tap("MainPanel/Start");
    Ui.TapText("跳过教程");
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
    Profile().AddUniqueId("LevelSuccess_D4");
    Ui.TapText("开始游戏");
    Ui.TapText("维京");
    EXPECT_EQ(UiDriver::Text("CountryDes"), "当前选择的国家是 维京");
    Ui.TapText("普通");
    EXPECT_THAT(UiDriver::Text("WaveDes"), HasSubstr("维京一面临海"));
    Ui.TakePictures("NewGameBoxPanel");

    Ui.TapText("无尽");
    Ui.Tap("NewGameBoxPanel/Start");
    FinishLoading();
    EXPECT_EQ(Mode().Save->GetCountry(), "维京");
    EXPECT_EQ(Mode().Info.Level, "D5");
    EXPECT_TRUE(UiDriver::IsShown("GameModeDefaultPanel"));
    EXPECT_FALSE(UiDriver::IsShown("MainPanel"));
}

TEST_F(MainMenu, FollowsTheLogin)
{
    LaunchAsVeteran();
    EXPECT_FALSE(UiDriver::IsShown("MainPanel/Group"));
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
    Engine::Preferences::SetFloat(UserManager::KEY_TOTAL_PLAY_TIME, 7200);
    Launch();
    EXPECT_EQ(UiDriver::Text("AppUpdateBoxPanel/Title"), "更新公告");

    Launch({.StorePageAddress = "https://example.org/store"});
    Engine::Install<Engine::Browser>(std::make_unique<RecordingBrowser>());
    Ui.TakePictures("RatingRequest");
    Ui.TapText("前往Tap发好评");
    EXPECT_THAT(static_cast<RecordingBrowser&>(Engine::Shared<Engine::Browser>()).Opened,
                ElementsAre("https://example.org/store"));
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel"));

    Launch();
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel"));
}

TEST_F(MainMenu, TheDailyGiftRunsOutAndComesBackTheNextDay)
{
    LaunchAsVeteran();
    for (int claim = 0; claim < 5; ++claim) {
        Ui.Tap("DailyGift/Claim");
        Ui.TapText("确认");
    }
    EXPECT_EQ(UiDriver::Text("MainPanel/Purse/GongXun"), "30");
    EXPECT_FALSE(IsUsable("DailyGift/Claim"));

    Engine::WallClock::Set(Engine::WallClock::UtcMilliseconds() + 24 * 3600 * 1000);
    Step();
    EXPECT_THAT(UiDriver::Text("DailyGift/Des"), HasSubstr("今日剩5次"));
    EXPECT_TRUE(IsUsable("DailyGift/Claim"));
}

TEST_F(MainMenu, TheGuidedTaskLeadsThroughTheFirstResearchBackToTheGame)
{
    WriteVeteran(true);
    Launch();
    Ui.TakePictures("GuidedTask-Dialog");
    Ui.TapText("接取任务");
    for (const char* control : {"MainPanel/Button (2)", "TechOutsiderItem[援军]/研究",
                                "TechOutsiderItem[更强援军1]/研究", "TechsOutsiderPanel/close", "MainPanel/Continue"}) {
        RunFor(0.3f);
        ASSERT_TRUE(JuWaiTaskManager::Instance().TaskCurrent) << control;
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

} // namespace
