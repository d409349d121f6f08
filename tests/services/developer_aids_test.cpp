#include "engine/platform/debug_console.h"
#include "services/debug_options.h"
#include "services/gizmos_editor.h"
#include "services/save_manager.h"
#include "support/game/game_fixture.h"

namespace {

class DeveloperAids : public GameFixture {
protected:
    DeveloperAids() { DebugOptions::Register(); }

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

    template <class T>
    static void Enter(std::string_view label, T value)
    {
        Option<Engine::DebugConsole::Field<T>>(label).Set(value);
    }
};

} // namespace

TEST_F(DeveloperAids, OptionsChangeTheRunningGameAndDoNothingWithoutOne)
{
    Enter<std::string>("资源键", "Steel");
    Enter("资源数量", 7);
    for (const char* label : {"设置该资源的数量", "局内资源各加100", "结束战斗", "研究该科技", "把当前存档写入日志"})
        Press(label);

    StartGame();
    Press("设置该资源的数量");
    Press("局内资源各加100");
    Enter("波次", 3);
    EXPECT_EQ(Mode().Save->GetResource("Steel"), 107);
    EXPECT_EQ(Mode().Save->GetLevelIndex(), 3);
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

TEST_F(DeveloperAids, GizmosLastTheirTimeAndEmptyOnesAreRefused)
{
    GizmosEditor& gizmos = GizmosEditor::Instance();
    gizmos.AddCircleGizmo({0, 0}, 1, 1);
    gizmos.AddRayGizmo({0, 0}, {3, 4}, 10, 2);
    gizmos.AddBoxGizmo({0, 0}, {0, 1}, 0, 2);
    gizmos.AddCircleGizmo({0, 0}, 1, 0);
    EXPECT_EQ(gizmos.Count(), 2U);
    RunFor(1.5f);
    gizmos.CleanExpiredGizmos();
    EXPECT_EQ(gizmos.Count(), 1U);
}
