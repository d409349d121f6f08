/*
 * Checks the saved town that plays behind the menus, first as data and then as a running game. The
 * first test reads the sample, compares its members and buildings, and starts it to see that
 * people and soldiers find room. The second plays an hour of game time in long frames, brings the
 * wall down once, and expects a new town to follow. Throughout, no dialog, reward or written file
 * may appear, so the player's purse and data folder are recorded beforehand and compared at the
 * end.
 */
#include "config/config_manager.h"
#include "engine/storage/preferences.h"
#include "flow/flow_fixture.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/flow/achievement_manager.h"
#include "game/flow/run_tools.h"
#include "game/save/sample_runs.h"
#include "game/units/fight_cheng_qiang_default.h"
#include "gas/game/attribute_sets.h"
#include "services/app_save_manager.h"
#include "services/save_manager.h"
#include "ui/dialogs/game_loading_panel.h"
#include "ui/framework/ui_manager.h"

#include <filesystem>
#include <numeric>

namespace {

using BackdropTest = FlowFixture;
using testing::HasSubstr;

TEST_F(BackdropTest, TheMenusTownIsAHardRunStillInItsFirstStage)
{
    const std::string text = Game::Save::SampleRuns::Backdrop();
    GameModeDefaultSave run;
    // The checks below read what was parsed, so a failure here ends the test.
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
    // Each name must still be in the current table, so renaming or removing a research there shows
    // up here.
    for (const std::string& research : run.GetTechsOutsiders())
        EXPECT_TRUE(Manager::GameTables().TBTechsOutsider.GetOrDefault(research)) << research;
    EXPECT_THAT(run.GetMSkill(), testing::ElementsAre("火球技能", "雷击技能", "治疗技能"));
    EXPECT_EQ(run.GetMSkillCard().size(), 1U);
    const auto points = run.GetAbilityPoint().Values();
    EXPECT_EQ(std::accumulate(points.begin(), points.end(), 0), 1);
    EXPECT_EQ(run.GetStageIndex(), 0);
    EXPECT_EQ(run.Save.TutorialIndex, 1);
    // These are looked for in the raw text, where a member that is absent differs from one that is
    // null. The spelling has to match exactly, with no space after the colon.
    for (const char* member :
         {"\"AutoSave\":null", "\"YiZhanSaves\":[]", "\"BuildAllocInts\":{}", "\"AllocSaveTime\":null",
          "\"JinJiYuanJunCount\":null", "\"GuangGaoCount\":null", "\"Country\":null"})
        EXPECT_THAT(text, HasSubstr(member));

    // The order matters: walls are collected as the save lists them and compared with this row, so
    // the save has to list them from left to right.
    const std::vector<int> wallColumns{4, 8, 11, 14, 17};
    std::vector<int> walls;
    int workers = 0;
    for (const Game::Save::BuildInfoSave& build : run.GetBuilds()) {
        workers += build.JuMinWorker;
        // A wall needs both the middle row and one of the columns. Any other completed building
        // must stand left of column 4, and whatever is left must be at stage 0, on the outer rows
        // or beyond that column.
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
    // Workers are residents too, so no more than 28 can be employed.
    EXPECT_LE(workers, run.GetRenKo());

    StartGame({.IsShowUI = false, .Save = text, .IsMainUI = true});
    EXPECT_EQ(Mode().Save->GetStageIndex(), 0);
    EXPECT_EQ(Mode().GetChengQiang(true)->XY.x, wallColumns[0]);
    // The save holds null for the country, and the started game has filled it in.
    EXPECT_EQ(Mode().Save->GetCountry(), "王国");
    EXPECT_EQ(Residents(), 28) << "the town has room for all of them";
    EXPECT_EQ(Soldiers(), 12);
}

/// At five times the speed, the longest frame whose fixed steps are all still made.
constexpr float LongFrameSeconds = 0.08f;
constexpr float TopSpeed = 5;

/// Every file below the folder, with its size and the time it was last written.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>>
FilesIn(const std::filesystem::path& folder)
{
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const bool isFile = entry.is_regular_file();
        // Folders are listed as well, with size 0. Names are relative to the folder, so that two
        // listings can be compared as they are.
        files[entry.path().lexically_relative(folder).string()] = {isFile ? entry.file_size() : 0,
                                                                   entry.last_write_time()};
    }
    return files;
}

/// The panels on show, the loading screen apart.
std::vector<std::string> ShownPanels()
{
    std::vector<std::string> shown;
    UI::UIManager::Instance().ForEach([&](SceneObject& object) {
        const auto* panel = object.GetComponent<UI::PanelBase>();
        // Objects without a panel and hidden panels are passed over. The loading screen is told by
        // its component, not by its name.
        if (panel && panel->IsVisible() && !object.GetComponent<UI::Panels::GameLoadingPanel>())
            shown.push_back(object.Name);
    });
    return shown;
}

TEST_F(BackdropTest, TheMenusTownPlaysAnHourWithoutADialogOrARewardAndStartsAgainWhenItFalls)
{
    // The achievements have to be listening, or their absence at the end would prove nothing.
    Manager::AchievementManager::Instance().Initialized();
    AppSaveManager& profile = AppSaveManager::Instance();
    const std::vector<int> purse = profile.GetResource().Values();
    StartGame({.IsShowUI = false, .Save = Game::Save::SampleRuns::Backdrop(), .IsMainUI = true});
    // The listing is made after the start, so only what the running town writes can make a
    // difference.
    const auto files = FilesIn(DataFolder());

    Handle<GameModeDefault> run;
    int runs = 0;
    int grown = 0;
    const auto isLoss = [](const std::pair<int, int>& change) {
        return change.second == Cycle::战斗失败 || change.second == Cycle::村民死亡失败;
    };
    // This holds only while the run last counted is the current one. Callers test it before asking
    // Waves(), which keeps them off the gap between two runs.
    const auto isOn = [&] { return run && GameModeDefault::Current() == run.Get(); };
    // A frame of 0.08 s at speed 5 is 0.4 s of game time, so an hour takes about 9000 frames.
    constexpr int hour = static_cast<int>(3600 / (LongFrameSeconds * TopSpeed));
    for (int frame = 0; frame < hour; ++frame) {
        // A run is counted once, when it has started and is not the one already held. The speed is
        // set for each new run.
        if (GameModeDefault* current = GameModeDefault::Current(); current && current->IsStartGame && run != current) {
            run = Handle<GameModeDefault>(current);
            ++runs;
            current->SetGameSpeed(TopSpeed);
        }
        // Five fights into the first run the wall gives way at the first blow, so that the town is sure to fall.
        const bool isFighting = isOn() && Waves().CurrentState() == Cycle::战斗中;
        // Announced holds changes of state as old and new; (4, 1) counts as one fight won. Only
        // the first run is weakened, so the next town has to win by itself.
        if (runs == 1 && isFighting && std::ranges::count(Announced, std::pair(4, 1)) >= 5) {
            FightChengQiangDefault* wall = RunTools::WallFighter();
            // Above 1 the wall is brought down to 1; at 1 or below it is left alone, so a blow
            // that has landed is not undone.
            if (wall && !wall->IsKilled() && wall->Attribute->FBlood.CurrentValue() > 1)
                wall->Attribute->SetBaseFBlood(1);
        }
        StepFrame(LongFrameSeconds);
        // Checked in every frame, since a message that comes and goes would be missed at the end.
        ASSERT_EQ(DialogText() + ToastText(), "");
        ASSERT_THAT(ShownPanels(), testing::IsEmpty());
        // States are compared by their number: those after 战斗结束, defeats among them, do not count
        // towards the growth.
        if (isOn() && Waves().CurrentState() <= Cycle::战斗结束)
            grown = std::max(grown, Residents());
    }

    EXPECT_GE(std::ranges::count(Announced, std::pair(4, 1)), 5) << "it has fought and won five times";
    EXPECT_GT(grown, 28) << "it grows into its houses";
    const auto firstLoss = std::ranges::find_if(Announced, isLoss);
    // The search result is used as the start of the next count, which would cover nothing if no
    // loss had been found.
    ASSERT_TRUE(firstLoss != Announced.end()) << "it has fallen";
    EXPECT_GE(runs, 2);
    EXPECT_GT(std::count(firstLoss, Announced.end(), std::pair(4, 1)), 0)
        << "the town that followed has fought and won";
    // This must hold before run is dereferenced and Waves() is asked below.
    ASSERT_TRUE(isOn()) << "a run is in progress at the end of the hour";
    EXPECT_TRUE(run->Info.IsMainUI);
    EXPECT_LT(Waves().CurrentState(), Cycle::战斗失败);

    // The hour may leave no trace: the purse, the achievements, save slot 0, the files and the
    // preference are all as a player who never started a game would have them.
    EXPECT_EQ(profile.GetResource().Values(), purse);
    EXPECT_THAT(profile.GetAchievements(), testing::IsEmpty());
    EXPECT_EQ(SaveManager::Instance().ReadDataFile(0), "");
    EXPECT_EQ(FilesIn(DataFolder()), files) << "nothing has been written";
    EXPECT_FALSE(Engine::Preferences::Has("[WuJin]"));
}

} // namespace
