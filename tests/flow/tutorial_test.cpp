/*
 * Checks the rules of the tutorial: its sheets and tasks, saving and resuming, skipping, and
 * starting over after a defeat. The constructor starts a tutorial game and lets time run until the
 * first dialog is up, so a test can press a button at once. Do fulfils a task directly through the
 * game mode or an event, which keeps the sheets' logic apart from the screens. Procedure gives
 * access to the current sheet, and the save managers show what would survive a restart.
 */
#include "config/config_manager.h"
#include "flow/flow_fixture.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/ui_events.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/flow/d_beginner_tutorial_procedure.h"
#include "game/flow/tutorial/beginner_tutorial_achieve_base.h"
#include "services/app_save_manager.h"
#include "services/save_manager.h"
#include "ui/dialogs/b_tutorial_prompt_panel.h"
#include "ui/framework/ui_manager.h"

namespace {

using testing::HasSubstr;
using Tutorial = DBeginnerTutorialProcedure;

class TutorialTest : public FlowFixture {
public:
    TutorialTest()
    {
        StartGame({.IsShowUI = false, .IsTutorial = true});
        RunFor(2.1f);
    }

    static Tutorial& Procedure() { return Mode().GetProcedure<Tutorial>(); }
    static int Ruins() { return CountOf("1201") + CountOf("1204") + CountOf("1205"); }

    static bool IsCompletionSaved()
    {
        // The manager is initialized again so that the answer comes from what was stored and not
        // from the running game.
        AppSaveManager::Instance().Initialized();
        return AppSaveManager::Instance().GetIsTutorialSuccess();
    }

    /// Does what one task asks for, without the screens.
    void Do(const std::vector<std::string>& task)
    {
        const std::string& kind = task[0];
        if (kind == "建造")
            Place(task[1], Mode().GetRandomNotBuildCoordinate(0));
        else if (kind == "木城墙")
            Place("166", {8, 3});
        else if (kind == "科技")
            Mode().OnSaveTechAndUpdate(*Mode().GetFindLockTechs().at(0));
        else if (kind == "分配军营")
            Mode().Save->SetBuildAllocInts({&Row("102"), &Row("101")});
        else if (kind == "分配民宅")
            Mode().Save->SetBuildAllocInts({&Row("101"), &Row("102")});
        else if (kind == "查看食物详情")
            Event::Bus().TriggerEvent<Event::ShiWuZhiClickedEvent>();
        else if (kind == "修复圣像")
            Place("1203", Mode().GetBuildsByInfo("1202").back()->XY);
        else if (kind == "选择任意魔法卡")
            Event::Bus().TriggerEvent<Event::MSkillCardClickedEvent>();
        else if (kind == "等待到战斗开始")
            StartFight();
        else if (kind == "使用魔法")
            Event::Bus().TriggerEvent<Event::UseSkillAbilityEvent>();
    }
};

TEST_F(TutorialTest, EverySheetWaitsForEachOfItsTasks)
{
    EXPECT_THAT(DialogText(), HasSubstr("感谢游玩"));
    Ui.TapText("开始游戏");

    // The index is expected to go up by one per sheet, so the Ids in the table have to follow each
    // other without a gap.
    for (const auto& row : Manager::GameTables().TBBeginnerTutorial.DataList) {
        SCOPED_TRACE(row.Name);
        ASSERT_TRUE(RunUntil([&] { return Engine::Contains(DialogText(), row.Name); }, 1.2f));
        // The six ruins stay through sheets 1 to 3 and have to be gone when sheet 4 opens.
        EXPECT_EQ(Ruins(), row.Id < 4 ? 6 : 0);
        Ui.TapText("接取任务");
        if (row.Id == 1) {
            EXPECT_NE(DialogText(), "") << "the sheet stays until the video is closed";
            Ui.Tap("VideoPopupPanel/Confirm");
            Step();
        }
        EXPECT_EQ(DialogText(), "");

        for (const auto& task : row.Tasks) {
            Step(3);
            // Checked before each task, so a sheet that moves on while one of its tasks is still
            // open fails here.
            ASSERT_EQ(Procedure().BTutorialIndex, row.Id);
            Do(task);
        }
        Step();
        ASSERT_EQ(Procedure().BTutorialIndex, row.Id + 1);
        EXPECT_EQ(ToastText(), row.SuccessDes);
    }

    EXPECT_THAT(Mode().LockTechs, testing::IsEmpty());
    EXPECT_THAT(UI::GetUI<BTutorialPromptPanel>().ObjectDic, testing::IsEmpty());
    EXPECT_EQ(Mode().Save->GetAbilityPoint().GetOr("AS_WanJia_LeiJi"), 1);
    // This has to be asked before the button is tapped; otherwise a save made on the way to the
    // menu would pass as well.
    EXPECT_TRUE(IsCompletionSaved()) << "before the last button is pressed";
    Ui.TapText("主菜单");
    ASSERT_TRUE(RunUntil([this] { return MenuShowings == 1; }));
    // The stored game is loaded again to see that the finished run goes on as an ordinary one.
    EXPECT_FALSE(LoadGame(SaveManager::Instance().ReadDataFile(0)).Save->GetIsTutorial());
}

TEST_F(TutorialTest, ASavedTutorialGoesOnAtItsSheetAndTellsWhenItCanBePaidFor)
{
    // The index is set before the sheet opens, so the game that is saved stands at sheet 5.
    Procedure().BTutorialIndex = 5;
    Ui.TapText("开始游戏");
    Step(2);
    Ui.TapText("接取任务");

    LoadGame(SaveManager::Instance().ReadDataFile(0));
    RunFor(2.1f);
    EXPECT_THAT(DialogText(), HasSubstr("厉兵"));
    EXPECT_EQ(Procedure().Tutorials.at(0)->GetDescription(), "建造1个木匠铺 (0/1)");
    // The carpenter costs 10 wood: at 9 there is no message yet, and the tenth piece brings it.
    SetStock("Wood", 9);
    EXPECT_EQ(ToastText(), "");
    SetStock("Wood", 10);
    EXPECT_EQ(ToastText(), "可以建设木匠铺");
}

TEST_F(TutorialTest, SkippingAsksTwice)
{
    Ui.TapText("跳过教程");
    EXPECT_THAT(DialogText(), HasSubstr("仅限老玩家使用"));
    // The first press merely asks. Completion is stored after the second button, on the way to the
    // menu.
    EXPECT_FALSE(IsCompletionSaved());
    Ui.Tap("MessageBoxPanel/Line1/Button");
    ASSERT_TRUE(RunUntil([this] { return MenuShowings == 1; }));
    EXPECT_TRUE(IsCompletionSaved());
    EXPECT_EQ(SaveManager::Instance().ReadDataFile(0), "");
}

TEST_F(TutorialTest, ADefeatBeginsItAgain)
{
    Ui.TapText("开始游戏");
    Step(2);
    Ui.TapText("接取任务");
    Ui.Tap("VideoPopupPanel/Confirm");
    // The Id is copied because restarting puts another save in place of this one.
    const std::string lostRun = Mode().Save->GetId();
    // With the board cleared the villagers are lost, which is the quickest way to a defeat.
    ClearBoard();
    ASSERT_TRUE(RunUntilState(Cycle::村民死亡失败, 1));

    Ui.TapText("重新开始");
    ASSERT_TRUE(RunUntil([] { return Engine::Contains(DialogText(), "感谢游玩"); }));
    EXPECT_NE(Mode().Save->GetId(), lostRun);
    EXPECT_TRUE(Mode().Save->GetIsTutorial());
}

} // namespace
