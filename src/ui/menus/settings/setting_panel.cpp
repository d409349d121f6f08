/*
 * Runs the settings screen of a game in progress: manual saving, loading, leaving, and giving up
 * or skipping the tutorial. The button handlers are free functions that read the running game
 * mode, so they judge a press by the state at that moment and not by the look given on showing.
 * Refused presses are answered with a toast. The volume sliders and the saving of the profile come
 * from the base class.
 */
#include "ui/menus/settings/setting_panel.h"

#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/d_beginner_tutorial_procedure.h"
#include "game/flow/run_tools.h"
#include "game/mode/game_mode_default.h"
#include "services/app_save_manager.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/menus/menu_tools.h"
#include "ui/menus/settings/save_panels.h"

namespace UI::Panels {
namespace {

bool IsPeace()
{
    return RunTools::IsCycleIn(DBattleStageProcedure::Procedure::和平);
}

bool IsTutorialRun()
{
    return GameModeDefault::Running().Save->GetIsTutorial();
}

bool IsTutorialUnderWay()
{
    // Narrower than IsTutorialRun: the run keeps its tutorial flag after the procedure has reached
    // its end state. From then on saving and loading are open, while the settlement button still
    // offers to skip.
    return IsTutorialRun() && GameModeDefault::Running().GetProcedure<DBeginnerTutorialProcedure>().CurrentState() !=
                                  DBeginnerTutorialProcedure::Procedure::结束新手教程;
}

/// A grey button still takes a press, to say why it refuses.
void SetGrey(Button& button, bool isGrey)
{
    // The 2.0f keeps the division in floating point and gives about 0.67; with integers 2 / 3
    // would be 0, and the button black.
    const float shade = isGrey ? 2.0f / 3 : 1;
    Engine::ControlColors& colors = button.Colors;
    for (Color* color : {&colors.Normal, &colors.Highlighted, &colors.Pressed, &colors.Selected})
        *color = {shade, shade, shade, 1};
    button.RefreshTint();
}

void OnBtnSaveClick()
{
    // War is tested first, so its message wins when the tutorial is under way as well.
    if (!IsPeace())
        Toast("战争期间无法保存存档");
    else if (IsTutorialUnderWay())
        Toast("新手任务期间每阶段会自动保存");
    else
        GetUI<SaveSetPanel>().Show();
}

void OnBtnReadSaveClick()
{
    if (IsTutorialUnderWay())
        Toast("新手任务期间读取存档");
    else
        GetUI<SaveReadPanel>().Show();
}

Task<bool> ConfirmExit()
{
    co_await Menus::LeaveRun();
    co_return true;
}

void OnBtnExitClick()
{
    GetUI<MessageBoxPanel>()
        .Refresh("主菜单", "返回主菜单会导致未保存的进度全部丢失。是否确定返回主菜单？", ConfirmExit)
        .Show();
}

/// The town stays in the automatic save, to be continued as an ordinary run.
Task<> SkipTutorial()
{
    AppSaveManager::Instance().SetIsTutorialSuccess(true);
    AppSaveManager::Instance().TrySave();
    // The flag must be cleared before the automatic save is written, or the saved run would still
    // be marked as a tutorial.
    GameModeDefault::Running().Save->SetIsTutorial(false);
    GameModeDefault::Running().AutoSaveData(true);
    // Hands on the task of LeaveRun without being a coroutine itself, so the steps above have
    // finished before Spawn receives the task.
    return Menus::LeaveRun();
}

void OnBtnActiveSettlementClick()
{
    if (IsTutorialRun())
        Spawn(Lifetime::Application(), SkipTutorial());
    else
        GameModeDefault::Running().GetProcedure<DBattleStageProcedure>().SwitchToState(
            DBattleStageProcedure::Procedure::主动结算失败);
}

} // namespace

void SettingPanel::OnInitialized()
{
    VolumePanel::OnInitialized();
    BtnSave->Clicked += OnBtnSaveClick;
    BtnReadSave->Clicked += OnBtnReadSaveClick;
    BtnActiveSettlement->Clicked += OnBtnActiveSettlementClick;
    BtnExit->Clicked += OnBtnExitClick;
    XnToggle->ValueChanged += {this, &SettingPanel::OnXnToggleChange};
    XnToggle->SetIsOn(AppSaveManager::Instance().GetXnToggle());
    // Called directly, so that the text is right even if setting the toggle reports no change.
    RenderXnText();
}

void SettingPanel::OnShow()
{
    VolumePanel::OnShow();
    // The shades and the label are worked out once per showing.
    SetGrey(*BtnSave, !IsPeace());
    SetGrey(*BtnReadSave, IsTutorialUnderWay());
    BtnActiveSettlement->SetLabel(IsTutorialRun() ? "跳过教程" : "放弃本局并结算");
}

void SettingPanel::OnXnToggleChange(bool isOn)
{
    RenderXnText();
    AppSaveManager::Instance().SetXnToggle(isOn);
}

void SettingPanel::RenderXnText()
{
    XnTigText->SetText(XnToggle->IsOn() ? "已开启。关闭动画和音效等。" : "已关闭。启动动画和音效等。");
}

} // namespace UI::Panels
