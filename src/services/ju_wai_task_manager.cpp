/*
 * Leads the player through a chain of steps, from a dialog that offers the research task, over the
 * research screen, and back to the battle. OnCreated builds the chain, and OfferResearchTask
 * enters it when the profile and login allow. StartTask makes a step current, shows its prompt and
 * runs its action; TaskNextAndSuccess, called by the prompt's virtual button or the dialog, closes
 * the step and starts the next. TaskCurrent is null whenever no step runs, and steps that run once
 * are remembered by key in the profile's unique ids.
 */
#include "services/ju_wai_task_manager.h"

#include "engine/core/log.h"
#include "foundation/tools/list_tools.h"
#include "services/app_save_manager.h"
#include "services/taptap_manager.h"
#include "services/user_manager.h"
#include "ui/dialogs/b_tutorial_prompt_panel.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/framework/ui_manager.h"

using UI::Panels::MessageBoxPanel2;

namespace {

bool IsStored(std::string_view key)
{
    return Tools::Has(AppSaveManager::Instance().GetUniqueIds(), key);
}

void RemovePrompt(const JuWaiTaskManager::JuWaiTaskInfo& step)
{
    if (step.TutorialPrompt)
        UI::GetUI<BTutorialPromptPanel>().RemoveBTutorial(step.TutorialPrompt);
}

} // namespace

void JuWaiTaskManager::OnCreated()
{
    // Without a virtual button, since the dialog's own button completes this step.
    JuWaiTaskInfo& start =
        AddStep(JuWaiTask_YanJiu_Start, "layout3/MessageBoxPanel2(Clone)/Image/LineRoot/Line1/Button", false);
    start.StartAction = {this, [this](const JuWaiTaskInfo&) { ShowTaskDialog(); }};
    // Reached through EndTask alone; when the player accepts, the dialog closes itself.
    start.OnEndAction = [] { UI::GetUI<MessageBoxPanel2>().Hide(); };
    // Worth offering while either research is still open: with 援军 researched and 更强援军1 not, the
    // answer is yes. The keys belong to steps added further down, which works because this runs
    // only when a start is considered.
    start.IsAllowExecute = {this, [this] {
                                return IsAllowExecuteTask(JuWaiTask_YanJiu_DianYanJiu援军) ||
                                       IsAllowExecuteTask(JuWaiTask_YanJiu_DianYanJiu更强援军1);
                            }};

    AddStep(JuWaiTask_YanJiu_DianJiYanJiu, "layout1/MainPanel(Clone)/Image/LoginView/List/Button (2)");
    AddResearchStep(JuWaiTask_YanJiu_DianYanJiu援军, "援军");
    AddResearchStep(JuWaiTask_YanJiu_DianYanJiu更强援军1, "更强援军1");
    AddStep(JuWaiTask_YanJiu_DianJiGuanBi, "layout1/TechsOutsiderPanel(Clone)/content/close");
    AddStep(JuWaiTask_YanJiu_End, "layout1/MainPanel(Clone)/Image/**/Continue").StartAction = [](const JuWaiTaskInfo&) {
        UI::Toast("已完成局外任务，继续战局");
    };
}

JuWaiTaskManager::JuWaiTaskInfo& JuWaiTaskManager::AddStep(const char* key, std::string targetPath,
                                                           bool hasVirtualButton)
{
    BTutorialPrompt prompt{
        .Effect = EffectTypes::Types::UIFrame_提示1, .TargetPath = std::move(targetPath), .IsLastItemShow = true};
    if (hasVirtualButton)
        prompt.OnClickVirtualButtonAction = {this, &JuWaiTaskManager::TaskNextAndSuccess};
    // Has to come before the new step is added, while the last key is still that of the step
    // before; afterwards the new step would be linked to itself. The order of the AddStep calls is
    // therefore the order of play.
    if (!JuWaiTasks.empty())
        JuWaiTasks.At(JuWaiTasks.Keys().back()).NextTask = key;
    return JuWaiTasks.Add(key, {.Key = key, .TutorialPrompt = std::make_shared<BTutorialPrompt>(std::move(prompt))});
}

void JuWaiTaskManager::AddResearchStep(const char* key, const std::string& tech)
{
    JuWaiTaskInfo& step =
        AddStep(key, fmt::format("layout1/TechsOutsiderPanel(Clone)/**/TechOutsiderItem[{}]/**/研究", tech));
    step.IsRunOne = true;
    // The name is captured by value: the parameter refers to a temporary string that is gone once
    // this call returns.
    step.IsAllowExecute = [tech] { return !Tools::Has(AppSaveManager::Instance().GetResultTechOutsiders(), tech); };
}

void JuWaiTaskManager::ShowTaskDialog()
{
    // The tutorial's end pays nothing: what the player holds is a new profile's purse, or what they have earned since.
    AppSaveManager& profile = AppSaveManager::Instance();
    const std::string text =
        fmt::format("战斗可以获取功勋和荣耀，用于局外的各种研究。注意，完成该难度所有关卡或战斗失败才会触发奖励结算。"
                    "你现在拥有{}<sprite name=\"GongXun\">和{}<sprite name=\"RongYu\">"
                    "，使用它们升级下援军科技，帮助你更好地应对接下来的战斗吧。",
                    profile.GetResourceValue("GongXun"), profile.GetResourceValue("RongYu"));
    // A second press before the dialog has gone must not complete the next step too.
    const auto accept = UI::Panels::ThenClose({this, [this] {
                                                   if (TaskCurrent && TaskCurrent->Key == JuWaiTask_YanJiu_Start)
                                                       TaskNextAndSuccess();
                                               }});
    UI::GetUI<MessageBoxPanel2>().Refresh("局外任务：研究", text, "接取任务", accept, std::nullopt, {}).Show();
}

void JuWaiTaskManager::OfferResearchTask()
{
    // Everything is checked before StartTask is called, so an offer that does not apply passes
    // without a warning in the log, and one made during a running task changes nothing.
    if (!TaskCurrent && UserManager::Instance().IsLogin() && TaptapManager::Instance().hasCheckedCompliance &&
        AppSaveManager::Instance().GetIsTutorialSuccess() && IsAllowExecuteTask(JuWaiTask_YanJiu_Start))
        StartTask(JuWaiTask_YanJiu_Start, false);
}

bool JuWaiTaskManager::IsAllowExecuteTask(std::string_view key) const
{
    const JuWaiTaskInfo& step = JuWaiTasks.At(key);
    if (step.IsAllowExecute && !step.IsAllowExecute())
        return false;
    // A step that runs once is closed as soon as its key is stored; the others may be repeated as
    // long as their own condition holds.
    return !step.IsRunOne || !IsStored(key);
}

void JuWaiTaskManager::StartTask(std::string_view task, bool isJumpVerify)
{
    if (TaskCurrent) {
        Log::Warning("[JuWaiTaskManager][StartTask] 当前有正在执行的任务 无法开始新任务");
        return;
    }
    // The check guards the entry into the chain. Steps reached from the one before skip it, so a
    // condition that does not hold cannot stop the chain halfway.
    if (!isJumpVerify && !IsAllowExecuteTask(task)) {
        Log::Warning("[JuWaiTaskManager][StartTask] 无法执行 {}", task);
        return;
    }

    const JuWaiTaskInfo& step = JuWaiTasks.At(task);
    // Points into JuWaiTasks, so the entries must stay where they are while a step runs.
    TaskCurrent = &step;
    if (step.TutorialPrompt) {
        auto& overlay = UI::GetUI<BTutorialPromptPanel>();
        overlay.AddBTutorial(step.TutorialPrompt);
        overlay.Show();
    }
    // A step done in an earlier pass is completed at once, without its StartAction;
    // TaskNextAndSuccess also takes away the prompt just added. That call may already have started
    // a later step, hence the return.
    if (step.IsRunOne && IsStored(step.Key)) {
        Log::Info("[JuWaiTaskManager][StartTask] 当前任务之前已完成主动跳过 {}", step.Key);
        TaskNextAndSuccess();
        return;
    }
    step.StartAction(step);
    Log::Info("[JuWaiTaskManager][StartTask] 开始任务 {}", step.Key);
}

void JuWaiTaskManager::TaskNextAndSuccess()
{
    if (!TaskCurrent) {
        Log::Warning("[JuWaiTaskManager][NextTask] 当前任务NULL 无法下一步");
        return;
    }
    const JuWaiTaskInfo& step = *TaskCurrent;
    RemovePrompt(step);
    // The second test keeps a skipped step from being noted again and the profile from being
    // written for nothing.
    if (step.IsRunOne && !IsStored(step.Key)) {
        AppSaveManager::Instance().AddUniqueId(step.Key);
        AppSaveManager::Instance().TrySave();
    }
    Log::Warning("[JuWaiTaskManager][NextTask] 完成任务 {}", step.Key);
    // Cleared before the next start, because StartTask refuses while a step is current. The step
    // itself stays in the map, so its NextTask can still be read.
    TaskCurrent = nullptr;
    if (step.NextTask)
        StartTask(*step.NextTask, true);
    else
        Log::Warning("[JuWaiTaskManager][NextTask] 结束任务");
}

// Breaks the chain off: the step is not noted as done and no next one starts, so a step that runs
// once will come up again in a later pass.
void JuWaiTaskManager::EndTask()
{
    if (!TaskCurrent)
        return;
    Log::Warning("[JuWaiTaskManager][EndTask] 结束当前任务 {}", TaskCurrent->Key);
    TaskCurrent->OnEndAction();
    RemovePrompt(*TaskCurrent);
    TaskCurrent = nullptr;
}
