/*
 * Ties the in-game screen to the running game for as long as it is shown. OnShow first fills the
 * widgets from the present state by calling the same handlers that later events call, and binds
 * those handlers through _wiring. OnFrame then refreshes what changes continuously, such as timers
 * and the places of floating buttons. OnHide undoes the bindings and gives the floating buttons
 * back to their pool. The button handlers mostly open other panels or set the game speed.
 */
#include "ui/ingame/game_mode_default_panel.h"

#include "engine/core/clock.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "gas/runtime/abilities/ability_container.h"
#include "gas/runtime/ability_system_component.h"
#include "services/app_save_manager.h"
#include "ui/choosers/alloc_weight_panel.h"
#include "ui/choosers/post_station_panel.h"
#include "ui/common/explain.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/ingame/build/build_panel.h"
#include "ui/ingame/spells/skill_slots.h"
#include "ui/ingame/ui_camera_move_general.h"
#include "ui/menus/settings/setting_panel.h"
#include "ui/popups/yan_jiu_shuo_ming_panel.h"

namespace UI::Panels {
namespace {

// Leaves the highlight alone: OnTimeUpdateAction derives that from the engine's time scale, so the
// buttons show the speed in force rather than the last one clicked.
void SetSpeed(float speed)
{
    if (GameModeDefault* mode = GameModeDefault::Current())
        mode->SetGameSpeed(speed);
}

void SetShown(const Handle<SceneObject>& object, bool isShown)
{
    if (object)
        object->SetActive(isShown);
}

} // namespace

// Needs a run in progress, since it takes Running() by reference, whereas OnFrame and the click
// handlers test Current() for null.
void GameModeDefaultPanel::OnShow()
{
    PanelBase::OnShow();
    GameModeDefault& mode = GameModeDefault::Running();

    SetBuildModeHint(false);
    BuildRefresh();
    BindControls();
    // The presence of a stored value decides, not whether it is true or false. DismissTouGu stores
    // one, so the button stays hidden on later showings.
    if (AppSaveManager::Instance().Data.IsShowTouGu.has_value())
        TouGuBtn->Node().SetActive(false);
    OnGameNextKeJiZhiUpdate();
    OnGameNextMoFaZhiUpdate();
    ListenToBus();
    _wiring.Bind(mode.OnTimeUpdateAction, this, &GameModeDefaultPanel::OnTimeUpdateAction);
    // The binding above reports later changes of speed, so the present one is marked by hand.
    OnTimeUpdateAction();
    // Feeds the current stage to the event handler as though it had just been entered, which sets
    // up the stage's widgets without waiting for the next change.
    OnGameStageProcedureUpdate({.OldId = 0, .NewId = mode.GetProcedure<DBattleStageProcedure>().CurrentState()});
    FillSkills(mode);
    SpeedX3->SetInteractable(true);
    ShowCountryGroups(mode.Save->GetCountry());
    UpdateBuildUI();
}

// Mirrors OnShow. A placement still waiting for its tap is cancelled as well, which also hides the
// tooltip of the chosen card.
void GameModeDefaultPanel::OnHide()
{
    PanelBase::OnHide();
    CancelClickBuildPlacement();
    // From here on no control, bus event or run callback bound through _wiring reaches the hidden
    // panel, and the next OnShow can bind afresh without doubling a handler.
    _wiring.Clear();
    for (const auto& slot : UISkills)
        slot->OnHide();
    for (const auto& slot : UISkillViews)
        slot->OnHide();
    // The buttons belong to the object pool, so they are returned rather than destroyed.
    // UpdateBuildUI at the end of OnShow fetches them again.
    for (const Handle<GBuildBlockBase>& build : UIBuildObjects.Keys())
        ReleaseBuildUI(build);
}

void GameModeDefaultPanel::OnFrame()
{
    GameModeDefault* mode = GameModeDefault::Current();
    // Without a run the countdown is computed for time 0.
    WeeklyText->SetText(std::to_string(GameTools::TimeToWeekly(mode ? mode->GetTime() : 0)));
    UpdateBuildUIPosition();
    if (!mode)
        return;
    UpdateRenKoCoolingProgress(*mode);
    UpdateTasks(*mode);
}

void GameModeDefaultPanel::BindControls()
{
    using Self = GameModeDefaultPanel;
    // These bindings go through _wiring because they are made on each showing; OnHide clears them
    // together.
    _wiring.Bind(UICameraMove->OnMove, this, &Self::OnMove);
    _wiring.Bind(UICameraMove->OnClick, this, &Self::OnClick);
    _wiring.Bind(KeJiZhiButton->Clicked, this, &Self::OnKeJiZhiButton);
    _wiring.Bind(YiZhanButton->Clicked, this, &Self::OnYiZhanButton);
    if (FenPeiButton)
        _wiring.Bind(FenPeiButton->Clicked, this, &Self::OnFenPeiButton);
    _wiring.Bind(SpeedStart->Clicked, this, &Self::OnClickSpeedStart);
    _wiring.Bind(SpeedX1->Clicked, this, &Self::OnClickSpeedX1);
    _wiring.Bind(SpeedX2->Clicked, this, &Self::OnClickSpeedX2);
    _wiring.Bind(SpeedX3->Clicked, this, &Self::OnClickSpeedX3);
    _wiring.Bind(BuildBtn->Clicked, this, &Self::OnClickBuild);
    _wiring.Bind(BtnSetting->Clicked, this, &Self::OnClickSetting);
    _wiring.Bind(TouGuBtn->Clicked, this, &Self::OnClickTouGu);
}

// Handlers are found by the type of their message parameter, so a new event needs a handler taking
// that type and one line here.
void GameModeDefaultPanel::ListenToBus()
{
    using Self = GameModeDefaultPanel;
    _wiring.Listen(this, &Self::OnBuildGInitEnter);
    _wiring.Listen(this, &Self::OnBuildGRemoveEnter);
    _wiring.Listen(this, &Self::OnGameResourceUpdate);
    _wiring.Listen(this, &Self::OnUpdateUnlockBuilds);
    _wiring.Listen(this, &Self::OnGameNextKeJiZhiUpdate);
    _wiring.Listen(this, &Self::OnGameNextMoFaZhiUpdate);
    _wiring.Listen(this, &Self::OnAddBuildEvent);
    _wiring.Listen(this, &Self::OnRemoveBuildEvent);
    _wiring.Listen(this, &Self::OnGameStageProcedureUpdate);
    _wiring.Listen(this, &Self::OnDBeginnerTutorialUpdateEvent);
}

// Spreads the run's abilities over both spell bars by index, so slot i of the fight bar and slot i
// of the read-only bar get the same spell.
void GameModeDefaultPanel::FillSkills(const GameModeDefault& mode)
{
    std::vector<Handle<GAS::Runtime::AbilitySpec>> spells;
    for (const auto& [name, spec] : mode.ASC->AbilityContainer().AbilitySpecs())
        spells.emplace_back(spec.get());
    // A country without magic would be left with the stub of an empty bar.
    for (const auto& bar : {SkillRoot, SkillViewRoot})
        bar->RequireComponent<Image>().SetComponentEnabled(!spells.empty());
    // Makes the list as long as the longer bar, so that both loops may index it freely. With 2
    // spells and bars of 4 and 3 slots it grows to 4, and entries 2 and 3 are null, which goes to
    // SetSkill as null. Spells beyond the longer bar are cut off. The image switch above must come
    // first, as after this the list no longer tells whether there were any spells.
    spells.resize(std::max(UISkills.size(), UISkillViews.size()));

    for (std::size_t i = 0; i < UISkills.size(); ++i)
        UISkills[i]->SetSkill(spells[i].Get());
    for (std::size_t i = 0; i < UISkillViews.size(); ++i)
        UISkillViews[i]->SetSkill(spells[i].Get());
}

// Swaps whole groups of widgets: where IsQuanMinJieBing holds, MengGuBaoRoot replaces JuMinRoot
// and JunYingRoot, and the worker priorities button goes too.
void GameModeDefaultPanel::ShowCountryGroups(std::string_view country)
{
    const bool doesEverybodyFight = CountryHelper::IsQuanMinJieBing(country);
    SetShown(JuMinRoot, !doesEverybodyFight);
    SetShown(JunYingRoot, !doesEverybodyFight);
    SetShown(MengGuBaoRoot, doesEverybodyFight);
    if (FenPeiButton)
        FenPeiButton->Node().SetActive(!doesEverybodyFight);
}

// Clears all four marks before setting one, so a change of speed never leaves two buttons marked.
void GameModeDefaultPanel::OnTimeUpdateAction()
{
    ClearSpeedSelected();
    const auto buttons = SpeedButtons();
    for (std::size_t speed = 0; speed < buttons.size(); ++speed) {
        // The position in SpeedButtons is the speed itself, so a scale of 2 marks SpeedX2. The
        // comparison is exact, which whole numbers this small allow in a float; a scale of 1.5
        // would mark none.
        if (Engine::Time::Scale() == static_cast<float>(speed))
            buttons[speed]->Node().Find("Selected")->SetActive(true);
    }
}

void GameModeDefaultPanel::ClearSpeedSelected()
{
    for (const Handle<Button>& button : SpeedButtons())
        button->Node().Find("Selected")->SetActive(false);
}

void GameModeDefaultPanel::OnClickSpeedStart()
{
    SetSpeed(0);
}
void GameModeDefaultPanel::OnClickSpeedX1()
{
    SetSpeed(1);
}
void GameModeDefaultPanel::OnClickSpeedX2()
{
    SetSpeed(2);
}
void GameModeDefaultPanel::OnClickSpeedX3()
{
    SetSpeed(3);
}

void GameModeDefaultPanel::OnKeJiZhiButton()
{
    GetUI<YanJiuShuoMingPanel>().Show();
}
void GameModeDefaultPanel::OnYiZhanButton()
{
    GetUI<PostStationPanel>().Show();
}
void GameModeDefaultPanel::OnFenPeiButton()
{
    GetUI<AllocWeightPanel>().Show();
}
void GameModeDefaultPanel::OnClickBuild()
{
    GetUI<BuildPanel>().Show();
}
void GameModeDefaultPanel::OnClickSetting()
{
    GetUI<SettingPanel>().Show();
}

void GameModeDefaultPanel::OnClickTouGu()
{
    constexpr std::string_view text =
        "骷髅头通过击杀精英怪掉落。简单难度下，无骷髅头产出，也无法建造骷髅城墙。"
        "普通及以上难度，中后期波次会刷出精英怪，掉落骷髅头。可以用于建造骷髅城墙或在驿站出售。";
    const DialogAction dismiss = ThenClose({this, &GameModeDefaultPanel::DismissTouGu});
    GetUI<MessageBoxPanel>().Refresh("骷髅头", text, "不再提示", dismiss, Understood, {}).Show();
}

// Saves the choice and hides the button at once, since OnShow looks at the stored value only on
// the next showing.
void GameModeDefaultPanel::DismissTouGu()
{
    AppSaveManager& profile = AppSaveManager::Instance();
    profile.Data.IsShowTouGu = true;
    profile.TrySave();
    TouGuBtn->Node().SetActive(false);
}

} // namespace UI::Panels
