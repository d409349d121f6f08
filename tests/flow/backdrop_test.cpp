#include "config/config_manager.h"
#include "flow/flow_fixture.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/flow/achievement_manager.h"
#include "game/save/sample_runs.h"
#include "services/app_save_manager.h"
#include "services/save_manager.h"

#include <numeric>

namespace {

using BackdropTest = FlowFixture;
using testing::HasSubstr;

TEST_F(BackdropTest, TheMenusTownIsAHardRunStillInItsFirstStage)
{
    const std::string text = Game::Save::SampleRuns::Backdrop();
    GameModeDefaultSave run;
    ASSERT_TRUE(run.ReadJson(text));
    EXPECT_TRUE(run.Save.Seed && run.Save.RendomCount) << "its draws were made";
    EXPECT_EQ(run.GetLevel(), "D3");
    EXPECT_FLOAT_EQ(run.GetTime(), 154.404678f);
    EXPECT_EQ(run.GetRenKo(), 28);
    EXPECT_EQ(run.GetShiBing(), 12);
    EXPECT_EQ(run.GetResource().Count(), 23);
    EXPECT_TRUE(run.GetResource().Contains("KeJiZhi") && run.GetResource().Contains("MoFaZhi"));
    EXPECT_EQ(run.GetKeJis().size(), 3U);
    EXPECT_EQ(run.GetTechsOutsiders().size(), 78U);
    for (const std::string& research : run.GetTechsOutsiders())
        EXPECT_TRUE(Manager::GameTables().TBTechsOutsider.GetOrDefault(research)) << research;
    EXPECT_THAT(run.GetMSkill(), testing::ElementsAre("火球技能", "雷击技能", "治疗技能"));
    EXPECT_EQ(run.GetMSkillCard().size(), 1U);
    const auto points = run.GetAbilityPoint().Values();
    EXPECT_EQ(std::accumulate(points.begin(), points.end(), 0), 1);
    EXPECT_EQ(run.GetStageIndex(), 0);
    EXPECT_EQ(run.Save.TutorialIndex, 1);
    for (const char* member :
         {"\"AutoSave\":null", "\"YiZhanSaves\":[]", "\"BuildAllocInts\":{}", "\"AllocSaveTime\":null",
          "\"JinJiYuanJunCount\":null", "\"GuangGaoCount\":null", "\"Country\":null"})
        EXPECT_THAT(text, HasSubstr(member));

    const std::vector<int> wallColumns{4, 8, 11, 14, 17};
    std::vector<int> walls;
    int workers = 0;
    for (const Game::Save::BuildInfoSave& build : run.GetBuilds()) {
        workers += build.JuMinWorker;
        const bool isWall = build.Y == 3 && Tools::Has(wallColumns, build.X);
        if (isWall) {
            walls.push_back(build.X);
            EXPECT_EQ(build.Stage, 2);
        } else if (build.Stage == 2) {
            EXPECT_LT(build.X, wallColumns[0]) << "a completed building outside the town";
        } else {
            EXPECT_EQ(build.Stage, 0);
            EXPECT_TRUE(build.Y == 0 || build.Y == 6 || build.X > wallColumns[0]) << "terrain inside the town";
        }
    }
    EXPECT_EQ(run.GetBuilds().size(), 53U);
    EXPECT_EQ(walls, wallColumns);
    EXPECT_GT(workers, 0);
    EXPECT_LE(workers, run.GetRenKo());

    StartGame({.IsShowUI = false, .Save = text, .IsMainUI = true});
    EXPECT_EQ(Mode().Save->GetStageIndex(), 0);
    EXPECT_EQ(Mode().GetChengQiang(true)->XY.x, wallColumns[0]);
    EXPECT_EQ(Mode().Save->GetCountry(), "王国");
    EXPECT_EQ(Residents(), 28) << "the town has room for all of them";
    EXPECT_EQ(Soldiers(), 12);
}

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

    int grown = 0;
    while (Mode().GetTime() < end) {
        StepFrame(LongFrameSeconds);
        ASSERT_EQ(DialogText() + ToastText(), "");
        if (Waves().CurrentState() <= Cycle::战斗结束)
            grown = std::max(grown, Residents());
    }
    // A town of the first stage holds its wall through the early waves of the hard level, not through an hour of
    // them; once it has fallen it stays as quiet as it was.
    EXPECT_GE(std::ranges::count(Announced, std::pair(4, 1)), 5) << "it has fought and won five times";
    EXPECT_GT(grown, 28) << "it grows into its houses";
    EXPECT_EQ(profile.GetResource().Values(), purse);
    EXPECT_THAT(profile.GetAchievements(), testing::IsEmpty());
    EXPECT_EQ(SaveManager::Instance().ReadDataFile(0), "");
}

} // namespace
