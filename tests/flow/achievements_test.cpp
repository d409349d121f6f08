/*
 * Checks what earns an achievement and what does not, by changing the profile, the board or the
 * announced wave. The manager listens from the fixture's constructor on, and Earned lets a few
 * frames pass before it returns what is new in the profile. Each test therefore calls Earned after
 * a step to take away its results before the next one. Kill and AnnounceWin send only the events,
 * without a fight.
 */
#include "config/config_manager.h"
#include "flow/flow_fixture.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/fight_events.h"
#include "foundation/events/mode_events.h"
#include "game/flow/achievement_manager.h"
#include "game/flow/profile_progress.h"
#include "services/app_save_manager.h"
#include "services/local/local_store_account.h"
#include "services/user_manager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AchievementsTest : public FlowFixture {
public:
    AchievementsTest() { Manager::AchievementManager::Instance().Initialized(); }

    static AppSaveManager& Profile() { return AppSaveManager::Instance(); }

    /// What has been earned since the last call.
    std::vector<std::string> Earned()
    {
        Step(3);
        const auto& all = Profile().GetAchievements();
        // The old count is taken and the new one stored in one go, so each entry is returned once.
        // This relies on the list only growing at its end: with _seen at 1 and three entries, the
        // last two are returned.
        return {all.begin() + std::exchange(_seen, std::ssize(all)), all.end()};
    }

    static void Kill(std::string_view enemy)
    {
        Event::Bus().TriggerEvent(Event::KillEnemyIdEvent{.Info = &Manager::GameTables().TBEnemy[enemy]});
    }

    static void AnnounceWin(int waveIndex)
    {
        // The wave has to be in the save before the event goes out, because achievements are
        // judged by it.
        Mode().Save->SetLevelIndex(waveIndex);
        Event::Bus().TriggerEvent(Event::GameStageProcedureUpdate{.OldId = Cycle::战斗中, .NewId = Cycle::战斗结束});
    }

private:
    std::ptrdiff_t _seen = 0;
};

TEST_F(AchievementsTest, TheProfileIsWatchedOutsideGames)
{
    Profile().SetIsTutorialSuccess(true);
    EXPECT_THAT(Earned(), ElementsAre("01_初出茅庐"));
    EXPECT_EQ(ToastText(), "已达成成就：初出茅庐");

    Profile().AddUniqueId("LevelSuccess_D2");
    EXPECT_THAT(Earned(), ElementsAre("06_站稳脚跟"));

    for (const auto& node : Manager::GameTables().TBTechsOutsider.DataList) {
        // This check comes before each further research, so nothing may be earned while the share
        // is still below 25 percent.
        EXPECT_THAT(Earned(), IsEmpty());
        Profile().AddTechOutsider(node.Key);
        if (ProfileProgress::ResearchPercent() >= 25)
            break;
    }
    EXPECT_THAT(Earned(), ElementsAre("02_小有所成"));
    EXPECT_EQ(ProfileProgress::ResearchPercent(3, 10), 30);
    // A third is 33.3 percent and gives 34: fractions are rounded up.
    EXPECT_EQ(ProfileProgress::ResearchPercent(1, 3), 34);

    // Setting the profile up again must bring back all three achievements, not just those held in
    // memory.
    Profile().Initialized();
    EXPECT_EQ(Profile().GetAchievements().size(), 3) << "each was saved";
}

TEST_F(AchievementsTest, TheStoreCatchesUpWithWhatWasEarnedWhileLoggedOut)
{
    struct RecordingStore final : LocalStoreAccount {
        std::vector<std::string> Unlocked;
        void UnlockAchievement(const std::string& id) override { Unlocked.push_back(id); }
    };
    Engine::Install<StoreAccount>(std::make_unique<RecordingStore>());
    // The engine owns the store; the reference is good only as long as that store stays installed.
    const auto& unlocked = dynamic_cast<RecordingStore&>(Engine::Shared<StoreAccount>()).Unlocked;
    const auto storeId = [](const std::string& key) { return Manager::GameTables().TBAchievementInfo[key].TapTap; };

    Profile().SetIsTutorialSuccess(true);
    const std::string first = storeId(Earned().at(0));
    // Without a login the achievement is kept in the profile, and the store hears nothing of it.
    EXPECT_THAT(unlocked, IsEmpty());

    // Both the id and the token are set before the reissue, which then sends the first
    // achievement. The second reaches the store without another reissue.
    UserManager::Instance().UID = "taptap_1";
    UserManager::Instance().Token = "token";
    Manager::AchievementManager::Instance().ReIssueAchievements();
    Profile().AddUniqueId("LevelSuccess_D2");
    const std::string second = storeId(Earned().at(0));
    EXPECT_THAT(unlocked, ElementsAre(first, second));
}

TEST_F(AchievementsTest, WavesCountOnlyAtTheirDifficultyAndWithinTheirLimits)
{
    StartGame("王国", "D3");
    // The difficulty is wrong here: a late wave on D3 earns nothing.
    AnnounceWin(12);
    EXPECT_THAT(Earned(), IsEmpty());

    StartGame("王国", "D5");
    AddCapacity(10, 0, 100);
    // The board is emptied so that only the three buildings placed next are counted.
    ClearBoard();
    for (const int x : {0, 1, 2})
        Place("102", {x, 3});
    // Wave index 7 is enough, but three buildings are too many. With one removed, index 6 is still
    // too early and 7 earns it, so both conditions are tested apart.
    AnnounceWin(7);
    EXPECT_THAT(Earned(), IsEmpty());
    Mode().RemoveBuild({0, 3});
    AnnounceWin(6);
    EXPECT_THAT(Earned(), IsEmpty());
    AnnounceWin(7);
    EXPECT_THAT(Earned(), ElementsAre("18_天降正义"));

    // The stage decides as well: stage index 2 goes with wave index 19, and 1 with 9.
    Mode().Save->SetStageIndex(2);
    AnnounceWin(19);
    EXPECT_THAT(Earned(), ElementsAre("09_长夜守望"));
    Mode().Save->SetStageIndex(1);
    AnnounceWin(9);
    EXPECT_THAT(Earned(), ElementsAre("17_因地制宜"));
}

TEST_F(AchievementsTest, BuildingsMustCarryEveryEffect)
{
    StartGame();
    AddCapacity(30, 0, 100);
    ClearBoard();
    Mode().SetJuMinCount(30);
    const auto research = [](const char* tech) { Mode().OnSaveTechAndUpdate(Manager::GameTables().TBTechs[tech]); };
    // Two henhouses, each between two fields, and a farmhouse in the middle.
    for (const int x : {0, 2}) {
        Place("121", {x, 2});
        Place("122", {x, 3});
        Place("121", {x, 4});
    }
    Place("151", {1, 3});
    research("农舍");
    research("谷饲");
    RunFor(10);
    // This building only changes the board, so that it is looked at while 施肥 is still missing.
    Place("101", {3, 1});
    EXPECT_THAT(Earned(), IsEmpty());

    research("施肥");
    EXPECT_THAT(Earned(), IsEmpty()) << "the board is looked at only when it changes";
    Place("101", {3, 5});
    EXPECT_THAT(Earned(), ElementsAre("19_沃野千里"));

    // Two more henhouses make four, each next to a field. Removing the other building is one more
    // change that has the board looked at.
    Place("122", {0, 1});
    Place("122", {2, 1});
    Mode().RemoveBuild({3, 5});
    EXPECT_THAT(Earned(), ElementsAre("20_六畜兴旺"));
}

TEST_F(AchievementsTest, TheBackdropEarnsNothing)
{
    // The backdrop gets an enemy and a wave that could count in a real game. The same kill of 305
    // earns its achievement below, so the silence here is due to IsMainUI.
    StartGame({.IsShowUI = false, .Level = "D5", .IsMainUI = true});
    Kill("305");
    AnnounceWin(40);
    EXPECT_THAT(Earned(), IsEmpty());

    StartGame();
    Kill("101");
    Kill("305");
    EXPECT_THAT(Earned(), ElementsAre("14_破除邪术"));
}

} // namespace
