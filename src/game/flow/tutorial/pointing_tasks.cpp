/*
 * Highlights the controls the player has to press, and judges by the saved weights or by a UI
 * event whether the task is done. PointAt registers one prompt with the tutorial overlay and keeps
 * a shared pointer to it, so that OnEnd can take exactly these prompts off again.
 * PointAtPriorities sets up three of them at once, and their conditions decide which one is shown
 * as the player moves through the priority screen.
 */
#include "game/flow/tutorial/pointing_tasks.h"

#include "config/keys.h"
#include "engine/widgets/label.h"
#include "foundation/events/ui_events.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/run_tools.h"
#include "game/mode/game_mode_default.h"
#include "ui/dialogs/b_tutorial_prompt_panel.h"
#include "ui/framework/ui_manager.h"

namespace Game::General::Procedures::Default::Tutorial {
namespace {

constexpr char PrioritiesButton[] = "layout1/GameModeDefaultPanel(Clone)/Context/ButtonViews/FenPei";
constexpr char FoodValue[] = "layout1/GameModeDefaultPanel(Clone)/Context/底部/Root/UIInfoShow (3)/Icons (1)/ShiWuZhi";
constexpr char SwitchButton[] = "layout1/AllocWeightPanel(Clone)/Content/Button (3)";
constexpr char SaveButton[] = "layout1/AllocWeightPanel(Clone)/Content/Button";
// While nothing is found under this path, IsNamedFirst answers false, so neither the switch nor
// the save button is highlighted.
constexpr char FirstBuilding[] = "layout1/AllocWeightPanel(Clone)/Content/建筑";

/// Whether the priority screen shows this building as the one that is served first.
bool IsNamedFirst(std::string_view name)
{
    const SceneObject* building = UI::UIManager::Instance().FindControl(FirstBuilding);
    if (!building)
        return false;
    // The whole text of a label has to match, so `name` is the wording on the screen, such as
    // "军营".
    return std::ranges::any_of(building->GetComponentsInChildren<Engine::Label>(),
                               [name](const Engine::Label* label) { return label->Text() == name; });
}

/// False unless the run has saved a weight for both.
bool Outweighs(std::string_view key, std::string_view other)
{
    const auto& weights = GameModeDefault::Running().Save->GetBuildAllocInts();
    // A tie is not enough: weights of 2 and 1 pass, 2 and 2 do not. Both Contains checks come
    // first so that At is reached only for keys that exist.
    return weights.Contains(key) && weights.Contains(other) && weights.At(other) < weights.At(key);
}

} // namespace

void PointingTask::OnEnd()
{
    BeginnerTutorialAchieveBase::OnEnd();
    if (auto* overlay = UI::UIManager::Instance().FindUI<BTutorialPromptPanel>()) {
        for (const auto& prompt : _targetPrompts)
            overlay->RemoveBTutorial(prompt);
    }
    // Emptied even when no overlay was found, so a second call has nothing left to remove.
    _targetPrompts.clear();
}

void PointingTask::PointAt(std::string path, std::function<bool()> isDue)
{
    // Evaluated whenever the overlay asks, through the virtual IsSuccess, so a reached goal hides
    // the prompt before OnEnd runs. An empty `isDue` counts as due.
    const auto isShown = [this, isDue = std::move(isDue)] { return !IsSuccess() && (!isDue || isDue()); };
    const BTutorialPrompt prompt{.Effect = EffectTypes::Types::UIFrame_提示1,
                                 .TargetPath = std::move(path),
                                 .IsLastItemShow = true,
                                 .Custom = {this, isShown}};
    _targetPrompts.push_back(std::make_shared<BTutorialPrompt>(prompt));

    auto& overlay = UI::GetUI<BTutorialPromptPanel>();
    overlay.AddBTutorial(_targetPrompts.back());
    overlay.Show();
}

void PointingTask::PointAtPriorities(std::string wanted, std::string other)
{
    // The side buttons are put away during a fight.
    PointAt(PrioritiesButton, [] { return !RunTools::IsCycleIn(DBattleStageProcedure::Procedure::战斗中); });
    // With "军营" wanted and "民宅" as the other, the switch is highlighted while the houses are named
    // first, and the save button once the barracks are.
    PointAt(SwitchButton, [other = std::move(other)] { return IsNamedFirst(other); });
    PointAt(SaveButton, [wanted = std::move(wanted)] { return IsNamedFirst(wanted); });
}

bool FenPeiJunYingBTutorialAchieve::IsSuccess() const
{
    return Outweighs(Manager::BuildKeys::JunYing, Manager::BuildKeys::MinZhai);
}

bool FenPeiMinZhaiBTutorialAchieve::IsSuccess() const
{
    return Outweighs(GameModeDefault::Running().GetMinZhai(), Manager::BuildKeys::JunYing);
}

void ChaKanShiWuXiangQingBTutorialAchieve::OnStart()
{
    PointAt(FoodValue);
    // The flag is never reset, so one click settles the task and also puts out the highlight.
    Listen<Event::ShiWuZhiClickedEvent>([this](const Event::EventBase&) { IsClicked = true; });
}

} // namespace Game::General::Procedures::Default::Tutorial
