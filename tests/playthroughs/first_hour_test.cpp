/*
 * Two long tests play the game through its interface, from the first welcome box to a saved and
 * reloaded town. PlayUntil drives the waiting: in each round it answers a panel, taps the speed
 * button or makes one move, then steps a few frames, and the sheet helpers differ only in the end
 * condition and the move they hand it. One test plays the sheets diligently and goes on to
 * research and save slots; the other idles, wastes resources and quits midway. Both depend on what
 * survives between launches, so their steps can't be reordered.
 */
#include "engine/scene/scene.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/d_beginner_tutorial_procedure.h"
#include "game/flow/tutorial/beginner_tutorial_achieve_base.h"
#include "playthroughs/newcomer.h"
#include "services/ju_wai_task_manager.h"
#include "support/game/menu_fixture.h"
#include "support/game/player/town.h"

using testing::ElementsAre;

namespace {

namespace Town = Player::Town;
using Cycle = DBattleStageProcedure::Procedure;

constexpr int SheetCount = 14;
/// Long frames keep the waiting short.
constexpr float WaitingFrame = 0.1f;
// At 0.1 a frame, one round advances at most 0.4 s of frame time.
constexpr int FramesBetweenMoves = 4;
constexpr float DawdleSeconds = 45;
// The count starts anew with each PlayUntil call, so a sheet played in several calls gets this
// allowance several times. 1500 rounds of 4 frames make 6000 frames.
constexpr int MostMovesPerSheet = 1500;

/// The whole application from an empty data folder, played by pointer. "--gtest_random_seed=N" plays other maps.
class FirstHour : public MenuFixture {
protected:
    Newcomer Player{Ui};

    // The flag is 0 unless set, which becomes seed 1, so a plain run repeats the same seed.
    FirstHour() { Seed = std::max(GTEST_FLAG_GET(random_seed), 1); }

    static DBeginnerTutorialProcedure& Tutorial() { return Mode().GetProcedure<DBeginnerTutorialProcedure>(); }

    void BeginTutorial()
    {
        Launch();
        Ui.WaitUntilShown("MessageBoxPanel");
        Ui.TakePictures("FirstHour-Welcome");
        Ui.TapText("开始游戏");
    }

    /// Calls `move` whenever no panel waits for an answer, until `isOver`.
    void PlayUntil(const std::function<bool()>& isOver, const std::function<void()>& move)
    {
        for (int moves = 0; !isOver(); ++moves) {
            // The comparison relies on the order of the enumerators: a state after 战斗结束 ends the
            // test at once, without using up the remaining rounds.
            if (moves == MostMovesPerSheet || Town::State() > Cycle::战斗结束) {
                Ui.TakePictures("FirstHour-DeadEnd");
                // An exception leaves all the nested helpers together, whereas a fatal assertion
                // would return only from this function and let the test play on.
                throw std::runtime_error(fmt::format("a dead end on sheet {} after {} s; the screen reads:\n{}",
                                                     Newcomer::Sheet(), Mode().GetTime(), UiDriver::AllText()));
            }
            if (!Player.AnswerPanel()) {
                // Checked every round, so the speed is restored if the game drops it. The tap
                // takes the place of that round's move.
                if (Engine::Time::Scale() != 3 && UiDriver::IsReachable(UiDriver::Control("SpeedX3")))
                    Ui.Tap("SpeedX3");
                else
                    move();
            }
            // The condition is tested before each frame, so play stops on the frame that fulfils
            // it.
            for (int frame = 0; frame < FramesBetweenMoves && !isOver(); ++frame)
                StepFrame(WaitingFrame);
        }
    }

    void AwaitSheet()
    {
        PlayUntil([] { return !Tutorial().Tutorials.empty(); }, [] {});
    }

    void FinishSheet(int sheet)
    {
        PlayUntil([sheet] { return Newcomer::Sheet() > sheet; }, [this] { Player.WorkOnSheet(); });
    }

    void FinishSheetCarelessly()
    {
        // Taken before the idling, because the sheet may finish by itself meanwhile; FinishSheet
        // then returns at once.
        const int sheet = Newcomer::Sheet();
        const float until = Mode().GetTime() + DawdleSeconds;
        PlayUntil([&] { return Mode().GetTime() > until || Newcomer::Sheet() > sheet; }, [] {});
        bool hasSquandered = false;
        // The flag allows exactly one whim, made in the first round that has neither a panel to
        // answer nor the speed to set.
        PlayUntil([&] { return hasSquandered; },
                  [&] {
                      Player.BuildOnAWhim();
                      hasSquandered = true;
                  });
        FinishSheet(sheet);
    }

    /// Reads the sheet, and looks for what it asks for.
    void AcceptSheet(int sheet)
    {
        Ui.TakePictures(fmt::format("FirstHour-{:02}-Sheet", sheet));
        while (Player.AnswerPanel())
            RunFor(0.3f);
        Ui.TakePictures(fmt::format("FirstHour-{:02}-Town", sheet));
        for (const auto& task : Tutorial().Tutorials) {
            // The quick bar is checked only for building tasks, and only while the town is at
            // peace.
            if (task->Args[0] == "建造" && Town::State() == Cycle::和平)
                EXPECT_TRUE(Newcomer::IsInQuickBar(task->Args[1])) << task->GetDescription();
        }
    }

    void QuitAndLaunch()
    {
        Engine::Scene::Current().NotifyQuit();
        Launch();
    }

    void DoGuidedTask()
    {
        Ui.WaitUntilShown("MessageBoxPanel2");
        Ui.TakePictures("FirstHour-GuidedTask");
        Ui.TapText("接取任务");
        int step = 0;
        for (const char* control :
             {"MainPanel/Button (2)", "TechOutsiderItem[援军]/研究", "TechOutsiderItem[更强援军1]/研究",
              "TechsOutsiderPanel/close", "MainPanel/Continue"}) {
            RunFor(0.3f);
            Ui.TakePictures(fmt::format("FirstHour-GuidedTask-{}", ++step));
            // The prompt's own button lies over the control.
            Ui.Tap(UiDriver::Target(control).Point);
        }
    }

    void LoadSlot(int slot)
    {
        Ui.Tap(fmt::format("SaveReadPanel/Slot{}", slot));
        Ui.TakePictures(fmt::format("FirstHour-Slot{}", slot));
        Ui.Tap("SaveReadPanel/Load");
        FinishLoading();
        Ui.TakePictures(fmt::format("FirstHour-Slot{}-Loaded", slot));
    }
};

TEST_F(FirstHour, LeadsThroughTheTutorialAndTheResearchToASavedGame)
{
    BeginTutorial();
    // Kept as a string for comparison after the game has moved through the menu and back.
    const std::string tutorialTown = Mode().Save->GetId();
    for (int sheet = 1; sheet <= SheetCount; ++sheet) {
        AwaitSheet();
        AcceptSheet(sheet);
        FinishSheet(sheet);
    }
    EXPECT_EQ(UiDriver::Text("MessageBoxPanel/Title"), "已完成教程");
    Ui.TakePictures("FirstHour-Completed");
    const int people = Mode().RenKo();
    Ui.TapText("主菜单");
    FinishLoading();

    DoGuidedTask();
    EXPECT_THAT(StoredProfile().Achievements.value(), testing::Contains("01_初出茅庐"))
        << "it pays what the task promises";
    EXPECT_THAT(StoredProfile().TechOutsiders.value(), ElementsAre("援军", "更强援军1"));
    LoadSlot(0);
    EXPECT_EQ(Mode().Save->GetId(), tutorialTown);
    EXPECT_FALSE(Mode().Save->GetIsTutorial());
    EXPECT_GE(Mode().RenKo(), people);
    EXPECT_EQ(Town::State(), Cycle::和平);

    Ui.Tap("GameModeDefaultPanel/Setting");
    Ui.TapText("返回主菜单");
    Ui.TapText("确认");
    FinishLoading();
    Ui.TapText("开始游戏");
    Ui.TakePictures("FirstHour-NewGame");
    Ui.Tap("NewGameBoxPanel/Start");
    FinishLoading();
    const std::string newTown = Mode().Save->GetId();
    EXPECT_NE(newTown, tutorialTown);
    Player.Build("121");
    Ui.Tap("GameModeDefaultPanel/Setting");
    Ui.Tap("SettingPanel/Save");
    Ui.Tap("SaveSetPanel/Slot2");
    Ui.Tap("SaveSetPanel/Save");
    Ui.TakePictures("FirstHour-Saved");

    QuitAndLaunch();
    Ui.TapText("继续游戏");
    LoadSlot(2);
    EXPECT_EQ(Mode().Save->GetId(), newTown);
    EXPECT_EQ(Town::Count("121"), 1);
}

TEST_F(FirstHour, TheTutorialWaitsForOneWhoDawdlesSquandersAndLeavesHalfWay)
{
    BeginTutorial();
    // Gives 1 to 11, always short of the last sheet. Seed 1 gives 1 + 6 % 11 = 7; seed 6 gives 1,
    // and the loop below may then not run at all.
    const int lastSheetOfTheDay = 1 + static_cast<int>((Seed + 5) % 11);
    while (Newcomer::Sheet() < lastSheetOfTheDay)
        FinishSheetCarelessly();
    AwaitSheet();
    const std::string town = Mode().Save->GetId();

    // No save was tapped before this, so returning to the same town depends on what the game
    // stored unasked.
    QuitAndLaunch();
    Ui.TakePictures("FirstHour-Return");
    Ui.TapText("继续游戏");
    Ui.Tap("MessageBoxPanel/Cancel");
    FinishLoading();
    EXPECT_EQ(Mode().Save->GetId(), town);

    // Ends once the sheet number passes 14, the same condition by which FinishSheet leaves the
    // last sheet.
    while (Newcomer::Sheet() <= SheetCount)
        FinishSheetCarelessly();
    EXPECT_TRUE(StoredProfile().IsTutorialSuccess);
}

} // namespace
