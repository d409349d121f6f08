#include "flow/flow_fixture.h"
#include "game/flow/achievement_manager.h"
#include "game/save/sample_runs.h"
#include "services/app_save_manager.h"
#include "services/save_manager.h"

namespace {

using BackdropTest = FlowFixture;

/// At five times the speed, the longest frame whose fixed steps are all still made.
constexpr float LongFrameSeconds = 0.08f;

TEST_F(BackdropTest, TheMenusTownPlaysAnHourWithoutADialogOrAReward)
{
    Manager::AchievementManager::Instance().Initialized();
    AppSaveManager& profile = AppSaveManager::Instance();
    const std::vector<int> purse = profile.GetResource().Values();
    StartGame({.IsShowUI = false, .Save = Game::Save::SampleRuns::Backdrop(), .IsMainUI = true});
    const float end = Mode().GetTime() + 3600;
    Mode().SetGameSpeed(5);

    while (Mode().GetTime() < end) {
        StepFrame(LongFrameSeconds);
        ASSERT_EQ(DialogText() + ToastText(), "");
    }
    EXPECT_THAT(Announced, testing::Contains(std::pair(4, 1))) << "it has fought and won";
    EXPECT_LE(Waves().CurrentState(), Cycle::战斗结束) << "its wall stands";
    EXPECT_GT(Mode().RenKo(), 150);
    EXPECT_EQ(profile.GetResource().Values(), purse);
    EXPECT_THAT(profile.GetAchievements(), testing::IsEmpty());
    EXPECT_EQ(SaveManager::Instance().ReadDataFile(0), "");
}

} // namespace
