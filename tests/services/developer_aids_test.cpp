/*
 * Works the debug console's options and the gizmo editor as a developer would, then checks the
 * game, the save slots and the profile. Options are looked up by label in the shared console and
 * called or set directly, without any drawing of the console. Registration happens before a game
 * exists, so it is up to the test when an option first has something to act on.
 */
#include "engine/platform/debug_console.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_painter.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/units/fight_types.h"
#include "services/app_save_manager.h"
#include "services/debug_options.h"
#include "services/gizmos_editor.h"
#include "services/save_manager.h"
#include "support/game/game_fixture.h"

namespace {

class DeveloperAids : public GameFixture {
protected:
    DeveloperAids() { DebugOptions::Register(); }

    // A label that is not registered throws, and so does a control of another kind, so that a
    // renamed or retyped option fails its test.
    template <class Control>
    static const Control& Option(std::string_view label)
    {
        for (const auto& option : Engine::Shared<Engine::DebugConsole>().Options) {
            if (option.Label == label)
                return std::get<Control>(option.Control);
        }
        throw std::runtime_error("no such option");
    }

    static void Press(std::string_view label) { Option<Engine::DebugConsole::Action>(label)(); }

    // T has to be the field's exact type, which is why callers spell out std::string or cast to
    // float: a bare literal would be deduced as const char*.
    template <class T>
    static void Enter(std::string_view label, T value)
    {
        Option<Engine::DebugConsole::Field<T>>(label).Set(value);
    }
};

} // namespace

TEST_F(DeveloperAids, OptionsChangeTheRunningGameAndDoNothingWithoutOne)
{
    // No game is running yet. The fields still keep "Steel" and 7, which the presses after
    // StartGame use.
    Enter<std::string>("资源键", "Steel");
    Enter("资源数量", 7);
    for (const char* label : {"设置该资源的数量", "局内资源各加100", "结束战斗", "研究该科技", "把当前存档写入日志"})
        Press(label);

    StartGame();
    Press("设置该资源的数量");
    Press("局内资源各加100");
    Enter("波次", 3);
    // The amount is first set to 7 and then raised by 100. The other order would end at 7.
    EXPECT_EQ(Mode().Save->GetResource("Steel"), 107);
    EXPECT_EQ(Mode().Save->GetLevelIndex(), 3);
}

TEST_F(DeveloperAids, AFightThatIsCutShortCountsAsWonAndTheNextOneStarts)
{
    using Cycle = DBattleStageProcedure::Procedure;
    StartGame();
    const auto cycle = []() -> DBattleStageProcedure& { return Mode().GetProcedure<DBattleStageProcedure>(); };
    for (const int wave : {0, 1}) {
        Enter("游戏时间（秒）", static_cast<float>(cycle().GetLevelTime(wave)));
        // Waiting for an enemy makes sure that there is a fight to cut short.
        ASSERT_TRUE(RunUntil([&] { return Mode().GetFightPowerTypeCount(FightPowerType::Enemy) > 0; }));
        Press("结束战斗");
        ASSERT_TRUE(RunUntil([&] { return cycle().CurrentState() == Cycle::和平; }, 15));
        EXPECT_EQ(Mode().Save->GetLevelIndex(), wave + 1);
        EXPECT_EQ(Mode().GetFightPowerTypeCount(FightPowerType::Enemy), 0);
    }
}

TEST_F(DeveloperAids, TheSampleRunLoads)
{
    Press("把示例写入存档0");
    LoadGame(SaveManager::Instance().ReadDataFile(0));
    RunFor(2);
    EXPECT_GT(Mode().RenKo(), 0);
    Press("删除所有局内存档");
    EXPECT_EQ(SaveManager::Instance().ReadDataFile(0), "");
}

// A profile that the next start would refuse is not written from here either, and the developer hears of it.
TEST_F(DeveloperAids, ACompletedTutorialThatCannotBeWrittenIsTold)
{
    AppSaveManager& profile = AppSaveManager::Instance();
    // A first good save gives the text that must survive the refused one.
    ASSERT_TRUE(profile.TrySave());
    const std::string stored = SaveManager::Instance().ReadAppSaveFile();
    profile.GetTechOutsiders().push_back("没有的研究");
    ExpectError("局外存档下次无法读取");
    Press("完成新手教程");
    EXPECT_EQ(SaveFailureText(), "保存失败：局外存档中有下次启动无法读取的内容，本次没有写入，原来的局外存档保留");
    // The tutorial counts as done in memory even though nothing was written.
    EXPECT_TRUE(profile.GetIsTutorialSuccess());
    EXPECT_EQ(SaveManager::Instance().ReadAppSaveFile(), stored);
}

TEST_F(DeveloperAids, GizmosAreDrawnForTheirTimeAndEmptyOnesAreRefused)
{
    StartGame();
    // A line takes four vertices, so the surplus of a painting with gizmos over one without,
    // divided by four, is the number of lines.
    const auto linesDrawn = [] {
        Engine::DrawList list;
        Engine::PaintScene(list, false);
        const std::size_t plain = list.Data().Vertices.size();
        Engine::PaintScene(list, true);
        return (list.Data().Vertices.size() - plain) / 4;
    };
    GizmosEditor& gizmos = GizmosEditor::Instance();
    gizmos.AddBoxGizmo({3, 3}, {1, 1}, 0.5f, 1);
    gizmos.AddRayGizmo({3, 3}, {3, 4}, 1, 2);
    // A box without width and a circle shown for no time are refused. That leaves four lines of
    // the first box and one of the ray.
    gizmos.AddBoxGizmo({3, 3}, {0, 1}, 0, 2);
    gizmos.AddCircleGizmo({3, 3}, 1, 0);
    EXPECT_EQ(linesDrawn(), 5U);
    // After 1.5 the box, given 1, has run out, while the ray, given 2, is still drawn.
    RunFor(1.5f);
    EXPECT_EQ(linesDrawn(), 1U);
    EXPECT_EQ(gizmos.Count(), 1U);
}
