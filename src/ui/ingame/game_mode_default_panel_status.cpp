/*
 * Keeps parts of the in-game panel in step with the run. Message handlers swap the building and
 * fight controls and redraw two point bars, opening a chooser when a bar is full and a draw makes
 * sense; the two update methods copy progress and tutorial state from the mode's procedures. One
 * cooling bar serves two purposes, the allies during a fight and population growth otherwise, so
 * its icon, visibility and fill must all follow the same stage test.
 */
#include "config/config_manager.h"
#include "config/keys.h"
#include "game/flow/allies_update_action.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/d_beginner_tutorial_procedure.h"
#include "game/flow/d_scene_generation_procedure.h"
#include "game/flow/tutorial/beginner_tutorial_achieve_base.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "gas/game/attribute_sets.h"
#include "ui/choosers/ke_ji_choose_panel.h"
#include "ui/choosers/m_skill_card_choose_panel.h"
#include "ui/common/sprites.h"
#include "ui/framework/ui_manager.h"
#include "ui/ingame/game_mode_default_panel.h"
#include "ui/ingame/spells/skill_info_root.h"

#include <fmt/core.h>

namespace UI::Panels {
namespace {

constexpr int Fighting = DBattleStageProcedure::Procedure::战斗中;

/// The number of the icon of the allies that come, from 1.
int AlliesIconNumber(const GameModeDefault& mode)
{
    // Tested from the highest level down, so the highest tag wins if the run holds several.
    // Without a level tag the result is 1; Lv3 gives 4.
    if (mode.HasGTig(GTigsEnum::援军Lv3))
        return 4;
    if (mode.HasGTig(GTigsEnum::援军Lv2))
        return 3;
    return mode.HasGTig(GTigsEnum::援军Lv1) ? 2 : 1;
}

/// Answers whether the points pay for a draw.
bool ShowPoints(Label& text, Image& bar, int points, int price)
{
    text.SetText(fmt::format("{} / {}", points, price));
    // The divisor is at least 1, so a price of 0 cannot divide by zero. The clamp stops surplus
    // points from overfilling the bar: 30 of 40 fills 0.75, 50 of 40 fills 1.
    bar.FillAmount = Engine::Clamp01(static_cast<float>(points) / static_cast<float>(std::max(price, 1)));
    return points >= price;
}

void ShowTask(SceneObject& line, std::string_view title, bool isDone)
{
    line.Find("Title")->RequireComponent<Label>().SetText(title);
    line.Find("Gou")->SetActive(isDone);
}

} // namespace

void GameModeDefaultPanel::OnGameStageProcedureUpdate(const Event::GameStageProcedureUpdate& message)
{
    const bool isFighting = message.NewId == Fighting;
    BuildRoots->SetActive(!isFighting);
    SkillRoot->SetActive(isFighting);
    SkillViewRoot->SetActive(!isFighting);
    ButtonViewRoot->SetActive(!isFighting);

    bool isBarShown = true;
    // Icon 0 is for population growth, when the bar is shown regardless of tags. A fight uses
    // icons 1 to 4 and hides the bar unless the run has 援军启用.
    int icon = 0;
    if (isFighting) {
        const GameModeDefault& mode = GameModeDefault::Running();
        SkillRoot->RequireComponent<PGameModeDefault::SkillInfoRoot>().UpdateNode();
        isBarShown = mode.HasGTig(GTigsEnum::援军启用);
        icon = AlliesIconNumber(mode);
    }
    RenKoCooling->Node().Parent()->SetActive(isBarShown);
    RenKoCooling->SetSprite(Sprites::Load("UI", fmt::format("GameModeDefaultPanel_{}", icon)));
}

void GameModeDefaultPanel::OnGameResourceUpdate(const Event::GameResourceUpdate& message)
{
    if (message.Key == Manager::ResourceKeys::KeJiZhi)
        OnGameNextKeJiZhiUpdate();
    else if (message.Key == Manager::ResourceKeys::MoFaZhi)
        OnGameNextMoFaZhiUpdate();
}

void GameModeDefaultPanel::OnGameNextKeJiZhiUpdate(const Event::GameNextKeJiZhiUpdate&)
{
    const GameModeDefault& mode = GameModeDefault::Running();
    const int points = mode.Save->GetResource(Manager::ResourceKeys::KeJiZhi);
    const bool isDue = ShowPoints(*KeJiZhiText, *KeJiZhiProgress, points, mode.Save->GetNextKeJiZhi());
    // A full bar is not enough: with no unlocked, inactive tech left there is nothing to choose,
    // so only the bar is redrawn. The points are not spent here.
    if (isDue && !mode.GetUnlockedAndInactiveTechs().empty())
        GetUI<KeJiChoosePanel>().Show();
}

void GameModeDefaultPanel::OnGameNextMoFaZhiUpdate(const Event::GameNextMoFaZhiUpdate&)
{
    GameModeDefaultSave& run = *GameModeDefault::Running().Save;
    const int points = run.GetResource(Manager::ResourceKeys::MoFaZhi);
    const bool isDue = ShowPoints(*MoFaZhiText, *MoFaZhiProgress, points, run.GetNextMoFaZhi());
    if (isDue && CountryHelper::IsSkillCard(run.GetCountry()))
        GetUI<MSkillCardChoosePanel>().Show();
}

void GameModeDefaultPanel::UpdateRenKoCoolingProgress(GameModeDefault& mode)
{
    const auto& battle = mode.GetProcedure<DBattleStageProcedure>();
    if (battle.CurrentState() == Fighting) {
        // Without an allies action the fill keeps its last value. Otherwise it is elapsed over
        // total time: 15 out of 60 fills a quarter.
        if (const auto& allies = battle.AUpdateAction)
            RenKoCoolingProgress->FillAmount = allies->CurTime() / mode.Attribute().GAlliesTime.CurrentValue();
    } else if (const auto& growth = mode.GetProcedure<DSceneGenerationProcedure>().RenKoUpdateTimeTween) {
        RenKoCoolingProgress->FillAmount = growth->Percentage();
    }
}

void GameModeDefaultPanel::UpdateTasks(GameModeDefault& mode)
{
    const auto& tutorial = mode.GetProcedure<DBeginnerTutorialProcedure>();
    const auto& tasks = tutorial.Tutorials;
    const std::vector<SceneObject*>& lines = TaskRoot->Children();

    // The last line is the summary.
    const std::size_t wanted = tasks.empty() ? 0 : tasks.size() + 1;
    // Both loops reread the size of the live child list, so DestroyNow must remove the line at
    // once; with a copy or a delayed removal the loop would not end. Three tasks need four lines,
    // no tasks need none.
    while (lines.size() > wanted)
        lines.front()->DestroyNow();
    while (lines.size() < wanted) {
        const std::string address = Engine::Template::AddressOf("Prefabs/Panels/GameModeDefaultPanel/BTutorialItem");
        GameTools::Instantiate(address, TaskRoot.Get());
    }
    if (tasks.empty())
        return;

    for (std::size_t i = 0; i < tasks.size(); ++i)
        ShowTask(*lines[i], tasks[i]->GetDescription(), tasks[i]->IsSuccess());
    const std::size_t sheets = Manager::GameTables().TBBeginnerTutorial.DataList.size();
    // The summary reuses the layout of a task line but is never ticked.
    ShowTask(*lines.back(), fmt::format("教程任务{}/{}", tutorial.BTutorialIndex, sheets), false);
}

} // namespace UI::Panels
