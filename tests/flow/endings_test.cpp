/*
 * Plays games to their endings, by victory, loss or giving up, and checks what each one pays,
 * records and deletes. A test starts a game, brings the wave cycle to a final state, answers the
 * dialog and reads the rewards back from the profile. The profile is a singleton that the games of
 * one test share, so its totals grow from run to run. A loss has to go through Settle before
 * Claim; a victory reaches the settlement by itself and needs only Claim.
 */
#include "engine/storage/preferences.h"
#include "engine/widgets/button.h"
#include "flow/flow_fixture.h"
#include "game/flow/ending_stages.h"
#include "services/app_save_manager.h"
#include "services/save_manager.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/framework/ui_manager.h"

namespace {

using Game::General::Procedures::Default::Settlement;
using testing::HasSubstr;

class EndingsTest : public FlowFixture {
public:
    /// Without the gift that a new profile comes with.
    EndingsTest() { Profile().GetResource().Clear(); }

    static AppSaveManager& Profile() { return AppSaveManager::Instance(); }

    /// The two currencies, as they are on disk.
    static std::pair<int, int> SavedRewards()
    {
        Profile().Initialized();
        return {Profile().GetResourceValue("GongXun"), Profile().GetResourceValue("RongYu")};
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // and may report further failures that follow from the first.
    void Settle()
    {
        Ui.TapText("确认结算");
        ASSERT_TRUE(RunUntilState(Cycle::游戏结算, 1));
        Step();
    }

    void Claim(std::string_view button = "领取奖励")
    {
        // Counted before the press, so that a second claim in the same test waits for its own
        // return to the menu and is not satisfied by the first one.
        const int shown = MenuShowings;
        Ui.TapText(button);
        ASSERT_TRUE(RunUntil([&] { return MenuShowings > shown; }));
        // Three more seconds give a late dialog or a game that is still closing the time to show
        // up in the two checks below.
        RunFor(3);
        EXPECT_EQ(GameModeDefault::Current(), nullptr);
        EXPECT_EQ(DialogText(), "");
    }
};

TEST(SettlementTest, WavesBeyondThirtyCountTwiceAndHonourOnlyBeyondTheBest)
{
    // With 35 waves and a best of 32, GongXun is 30 + 2 * 5 = 40. Only waves 33 to 35 are beyond
    // the best, and each counts twice: RongYu is 6, while Extra stays at the plain 3. A result
    // below the best, such as 20 against 25, still earns GongXun but no RongYu.
    const struct {
        int Waves, Best, GongXun, RongYu, Extra;
    } cases[] = {{10, 0, 10, 10, 10}, {35, 0, 40, 40, 35}, {35, 32, 40, 6, 3}, {20, 25, 20, 0, 0}, {31, 40, 32, 0, 0}};
    for (const auto& test : cases) {
        const Settlement settled = Settlement::Of("D1", test.Waves, test.Best);
        EXPECT_EQ(std::tuple(settled.GongXun, settled.RongYu, settled.ExtraWaves),
                  std::tuple(test.GongXun, test.RongYu, test.Extra));
    }
}

TEST_F(EndingsTest, VictoryUnlocksTheNextDifficultyAndDeletesOnlyThatRunsSaves)
{
    StartGame();
    // Slot 1 stands for a different run. The autosave below fills slot 0, and that is the only
    // slot the victory may empty.
    SaveManager::Instance().SaveDataFile(1, Mode().GetSaveData(), "another run");
    // The second victory adds to GongXun but not to RongYu, because one wave no longer beats the
    // best of one. It must not enter the unlocked difficulty a second time either.
    for (const int game : {1, 2}) {
        StartGame("王国", "D4");
        AddWave(1);
        Mode().AutoSaveData();
        StartFight();
        WinFight();
        // The fight's end, 4, leads directly to the settlement, 7, with no failed state between
        // them, so there is nothing to confirm before the claim.
        EXPECT_EQ(Announced.back(), std::pair(4, 7));
        EXPECT_THAT(DialogText(), HasSubstr("本局难度为噩梦。"));
        Ui.TakePictures("settlement");
        Claim();
        EXPECT_EQ(SavedRewards(), std::pair(game, 1));
    }
    EXPECT_THAT(Profile().GetUniqueIds(), testing::ElementsAre("LevelSuccess_D4"));
    EXPECT_EQ(SaveManager::Instance().ReadDataFile(0), "");
    EXPECT_NE(SaveManager::Instance().ReadDataFile(1), "");
}

TEST_F(EndingsTest, AnUndefendedWallFallsAndTheClaimIsPaidOnceHoweverOftenItIsPressed)
{
    StartGame();
    Mode().Save->SetLevelIndex(3);
    StartFight();
    const auto isLost = [] {
        // Dialogs that come up during the fight are put away. The state is checked first, so that
        // the dialog of the loss itself stays up for the checks after the loop.
        if (Waves().CurrentState() == Cycle::战斗中 && !DialogText().empty())
            UI::GetUI<UI::Panels::MessageBoxPanel>().Hide();
        return Waves().CurrentState() == Cycle::战斗失败;
    };
    ASSERT_TRUE(RunUntil(isLost, 180));
    EXPECT_THAT(DialogText(), HasSubstr("城墙被毁，本局游戏结束。"));

    Ui.TapText("读取存档");
    // Asking for the list of saves settles nothing: the dialog of the loss can still be confirmed
    // afterwards.
    EXPECT_EQ(SaveListShowings, 1);
    Settle();
    Mode().AutoSaveData();

    auto& dialog = UI::GetUI<UI::Panels::MessageBoxPanel>();
    dialog.Line2Btn->Clicked();
    Step(2);
    EXPECT_NE(SaveManager::Instance().ReadDataFile(0), "") << "the run is kept until it has been paid for";
    // The presses go on long after the menu has been asked for, so that a second payment or a
    // second return to the menu on a later frame would show in the totals.
    for (int frame = 0; frame < 200; ++frame) {
        dialog.OkBtn->Clicked();
        Step();
    }
    EXPECT_EQ(MenuShowings, 1);
    EXPECT_EQ(SavedRewards(), std::pair(6, 6));
    EXPECT_THAT(Profile().GetUniqueIds(), testing::IsEmpty());
    EXPECT_EQ(SaveManager::Instance().ReadDataFile(0), "");
}

TEST_F(EndingsTest, ATownWithoutPeopleIsLostAndLeavesNoDialogOverTheNextGame)
{
    StartGame();
    ClearBoard();
    ASSERT_TRUE(RunUntilState(Cycle::村民死亡失败, 1));
    EXPECT_THAT(DialogText(), HasSubstr("失去村民"));
    Settle();
    Claim();
    // The loss comes straight out of peace, without a fight: 1 to 6, then 7 for the settlement and
    // 0 when the claim ends the game.
    EXPECT_THAT(Announced, testing::ElementsAre(std::pair(1, 6), std::pair(6, 7), std::pair(7, 0)));
}

TEST_F(EndingsTest, AnEndlessGameGoesOnUntilItIsGivenUpAndKeepsTheBestWave)
{
    StartGame("王国", "D5");
    AddWave(1, true);
    for (int wave = 0; wave < 3; ++wave) {
        StartFight();
        WinFight();
        // While the game goes on, the stored number trails the victories by one: it reads 0, 1 and
        // 2 after the first, second and third. The settlement below brings it to 3.
        EXPECT_EQ(Engine::Preferences::GetInt("[WuJin]"), wave);
    }

    // The fourth fight is given up halfway and does not count. Three waves are left, which the
    // double reward turns into 6 of each currency, while the best wave is kept undoubled as 3.
    StartFight();
    RunFor(8);
    Waves().SwitchToState(Cycle::主动结算失败);
    EXPECT_THAT(DialogText(), HasSubstr("主动结算"));
    Settle();
    EXPECT_EQ(Engine::Preferences::GetInt("[WuJin]"), 3);
    Claim("领取双倍奖励");
    EXPECT_EQ(SavedRewards(), std::pair(6, 6));
    EXPECT_EQ(Profile().GetBestRongYuLevel().GetOr("D5"), 3);
    EXPECT_THAT(Profile().GetUniqueIds(), testing::IsEmpty());
}

TEST_F(EndingsTest, TheBackdropIsNeitherWarnedNorSettled)
{
    StartGame({.IsShowUI = false, .Level = "D5", .IsMainUI = true});
    Mode().Save->SetLevelIndex(5);
    // Twenty seconds ahead is late enough for the warnings of an ordinary game to be due, and
    // still before the fight begins.
    SkipTo(20);
    const auto isShowingOrLost = [] {
        return !DialogText().empty() || !ToastText().empty() || Waves().CurrentState() == Cycle::战斗失败;
    };
    // The wait also ends at the first dialog or toast, in which case the state is not yet the loss
    // and the next check fails.
    ASSERT_TRUE(RunUntil(isShowingOrLost, 180));
    EXPECT_EQ(Waves().CurrentState(), Cycle::战斗失败);

    Waves().SwitchToState(Cycle::游戏结算);
    RunFor(3);
    EXPECT_EQ(DialogText() + ToastText(), "");
    EXPECT_FALSE(Engine::Preferences::Has("[WuJin]"));
}

} // namespace
