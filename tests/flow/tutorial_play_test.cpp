/*
 * Plays the whole tutorial through taps and drags on two seeded maps and expects to reach its
 * closing message. Act makes at most one move per call: it answers an open panel, else follows a
 * highlight, else works on the first unfinished task. The test calls it in turn with ten steps of
 * game time, so a move that is not possible yet is tried again later. Limits on the number of
 * moves and on the wave state turn a dead end or a defeat into a failure that names the sheet.
 */
#include "config/config_manager.h"
#include "engine/core/random.h"
#include "engine/widgets/button.h"
#include "flow/flow_fixture.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/flow/d_beginner_tutorial_procedure.h"
#include "game/flow/tutorial/beginner_tutorial_achieve_base.h"
#include "game/mode/game_tools.h"
#include "ui/choosers/card_choose_panel.h"
#include "ui/dialogs/b_tutorial_prompt_panel.h"
#include "ui/framework/ui_manager.h"
#include "ui/ingame/game_mode_default_panel.h"
#include "ui/ingame/spells/skill_slots.h"

namespace {

using namespace UI::Panels;

/// A newcomer who does what the sheets and the highlights say and nothing else, and who gets nothing for free.
class TutorialPlayTest : public FlowFixture, public testing::WithParamInterface<int> {
public:
    static DBeginnerTutorialProcedure& Tutorial() { return Mode().GetProcedure<DBeginnerTutorialProcedure>(); }
    static GameModeDefaultPanel& Screen() { return UI::GetUI<GameModeDefaultPanel>(); }

    void Act()
    {
        // Panels come first because they can cover what a highlight or a task wants tapped.
        if (AnswerPanels() || FollowHighlight())
            return;
        // The loop runs over a copy, so a move that changes Tutorials cannot invalidate it.
        for (const auto& task : std::vector(Tutorial().Tutorials)) {
            if (!task->IsSuccess())
                return WorkOn(task->Args);
        }
    }

private:
    bool AnswerPanels()
    {
        for (const char* button : {"VideoPopupPanel/Confirm", "MessageBoxPanel/Line1/Button", "ShiWuZhiInfoPanel/Close"}) {
            // A button can be shown and still be covered, and then the next candidate is tried.
            if (UiDriver::IsShown(button) && UiDriver::IsReachable(UiDriver::Control(button))) {
                Ui.Tap(button);
                return true;
            }
        }
        for (const char* draw : {"KeJiChoosePanel", "MSkillCardChoosePanel"}) {
            if (UiDriver::IsShown(draw)) {
                // The first card found is taken, whatever the draw offers.
                Ui.Tap(*UiDriver::Control(draw).GetComponentInChildren<CardChooseItem>()->OkButton);
                return true;
            }
        }
        return false;
    }

    bool FollowHighlight()
    {
        for (const auto& [prompt, shown] : UI::GetUI<BTutorialPromptPanel>().ObjectDic) {
            if (shown.EffectObject && shown.EffectObject->IsActiveInScene()) {
                // The path is copied before the tap and the loop is left right after it, since the
                // tap may change ObjectDic.
                Ui.Tap(std::string(prompt->TargetPath));
                return true;
            }
        }
        return false;
    }

    // The first entry is the kind of task, and 建造 has the building's key as its second. A kind
    // without a branch, or one whose condition does not hold yet, makes no move, and time simply
    // passes.
    void WorkOn(const std::vector<std::string>& task)
    {
        if (task[0] == "建造")
            Build(task[1]);
        else if (task[0] == "木城墙" && !Mode().IsChengQiangBuildStage() && GameTools::IsAmpleResource(Row("166")))
            Drop("166", {8, 3});
        else if (task[0] == "修复圣像" && Stock("Stone") >= 30)
            Ui.Tap(*Screen().UIBuildObjects.At(FirstStatue())->Find("Node"));
        else if (task[0] == "使用魔法" && Waves().CurrentState() == Cycle::战斗中)
            Ui.Drag(*Screen().UISkills[0], UiDriver::World({12, 3}));
    }

    static GBuildBlockAchieve* FirstStatue()
    {
        return dynamic_cast<GBuildBlockAchieve*>(Mode().GetNearestBuild({0, 3}, "1202"));
    }

    /// The barracks goes beside the carpenter, and whatever may stand anywhere keeps clear of the tiles that count.
    static void Build(const std::string& key)
    {
        // The emptiness check below also guards std::ranges::max, which needs at least one tile.
        std::vector<Vec2i> tiles = Mode().GetAllowTiles(Row(key));
        if (tiles.empty() || !GameTools::IsAmpleResource(Row(key)))
            return;
        // The tile with the highest merit wins, and the first one among equals. A 134 needs a free
        // tile beside it, where 102 can go later. A 102 gets minus its distance to the nearest
        // 134, so -1 right beside it. The rest gain by distance from 113 and lose 9 per row away
        // from row 3: four steps away on row 3 scores 4, while six columns and one row away on row
        // 4 scores 7 - 9 = -2.
        const auto merit = [&](Vec2i tile) {
            if (key == "134")
                return Mode().Block->AnyCross(tile, [](Vec2i beside) { return Mode().IsAllowPlaced(beside); }) ? 1 : 0;
            const Vec2i way = glm::abs(Mode().GetNearestBuild(tile, key == "102" ? "134" : "113")->XY - tile);
            return key == "102" ? -way.x - way.y : way.x + way.y - 9 * std::abs(tile.y - 3);
        };
        Drop(key, std::ranges::max(tiles, {}, merit));
    }
};

TEST_P(TutorialPlayTest, CanBeFinishedByFollowingIt)
{
    // The seed is set before the game starts, so that the parameter decides the map.
    Engine::Random::Seed(GetParam());
    StartGame({.IsShowUI = false, .IsTutorial = true});
    Screen().Show();
    RunFor(2.1f);
    Ui.TapText("开始游戏");

    Mode().SetGameSpeed(5);
    for (int moves = 0; Tutorial().IsStartTutorial; ++moves) {
        ASSERT_LT(moves, 1500) << "stuck on sheet " << Tutorial().BTutorialIndex;
        // The comparison relies on the states after 战斗结束 being those of a lost game.
        ASSERT_LE(Waves().CurrentState(), Cycle::战斗结束) << "lost on sheet " << Tutorial().BTutorialIndex;
        Act();
        Step(10);
    }
    EXPECT_THAT(DialogText(), testing::HasSubstr("已完成教程"));
}

INSTANTIATE_TEST_SUITE_P(Maps, TutorialPlayTest, testing::Values(1, 2));

} // namespace
