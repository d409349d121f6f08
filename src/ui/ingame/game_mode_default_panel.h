#pragma once

#include "engine/core/slot_map.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/events/building_events.h"
#include "foundation/events/mode_events.h"
#include "game/mode/fwd.h"
#include "ui/framework/panel_base.h"
#include "ui/framework/wiring.h"

namespace UI::Panels {

class BuildPanelItem;
class UIPlaceBlock;

namespace General {
class UICameraMoveGeneral;
}

namespace PGameModeDefault {
class UIFightSkillItem;
class UIFightSkillViewItem;
} // namespace PGameModeDefault

/// The in-game screen, which lies under every other panel while a game runs. It shows the state of the town, opens the
/// other panels and turns touches on the field into pans, taps and placements. Its counters and its wave timeline run
/// by themselves.
class GameModeDefaultPanel final : public PanelBase {
public:
    Handle<General::UICameraMoveGeneral> UICameraMove;
    /// Technology (KeJi) and magic (MoFa) points against the price of their next draw.
    Handle<Label> KeJiZhiText, MoFaZhiText;
    Handle<Image> KeJiZhiProgress, MoFaZhiProgress;
    /// Shown while a tap on the field would place a building.
    Handle<Label> BuildModeHintText;
    Handle<Label> WeeklyText;
    Handle<Button> KeJiZhiButton, MoFaZhiButton;
    /// Game speeds 0 to 3; each has a child "Selected".
    Handle<Button> SpeedStart, SpeedX1, SpeedX2, SpeedX3;
    Handle<Button> BuildBtn;
    /// The content of the quick bar, and its card.
    Handle<SceneObject> BuildRoots;
    std::shared_ptr<const Engine::Template> BuildTemplate;
    /// The spell bar of fights, and the read-only one with the side buttons of all other times.
    Handle<SceneObject> SkillRoot, SkillViewRoot, ButtonViewRoot;
    std::vector<Handle<PGameModeDefault::UIFightSkillItem>> UISkills;
    std::vector<Handle<PGameModeDefault::UIFightSkillViewItem>> UISkillViews;
    /// The parent of the buttons that float over buildings.
    Handle<SceneObject> UIBuildRoot;
    /// The icon and the bar of the next growth of the population (RenKo), or in a fight of the next reinforcement.
    Handle<Image> RenKoCooling, RenKoCoolingProgress;
    /// Settings, post stations (YiZhan), worker priorities (FenPei) and the explanation of skulls (TouGu).
    Handle<Button> BtnSetting, YiZhanButton, FenPeiButton, TouGuBtn;
    Handle<SceneObject> TaskRoot;
    /// The counters of residents and of barracks, and the Khanate's yurts in their place. Each is optional.
    Handle<SceneObject> JuMinRoot, JunYingRoot, MengGuBaoRoot;
    DESCRIBE_DERIVED(PanelBase, UICameraMove, KeJiZhiText, MoFaZhiText, KeJiZhiProgress, MoFaZhiProgress,
                     BuildModeHintText, WeeklyText, KeJiZhiButton, MoFaZhiButton, SpeedStart, SpeedX1, SpeedX2, SpeedX3,
                     BuildBtn, BuildRoots, BuildTemplate, SkillRoot, SkillViewRoot, ButtonViewRoot, UISkills,
                     UISkillViews, UIBuildRoot, RenKoCooling, RenKoCoolingProgress, BtnSetting, YiZhanButton,
                     FenPeiButton, TouGuBtn, TaskRoot, JuMinRoot, JunYingRoot, MengGuBaoRoot)

    /// The pooled button of each building that has one.
    SlotMap<Handle<GBuildBlockBase>, LifeHandle<SceneObject>> UIBuildObjects;

    /// Lets the next tap on the field place the card's building.
    void OnBuildSelected(BuildPanelItem& item);
    void CancelClickBuildPlacement();
    /// The steps of a placement, at points of the screen. A tap has only the last, and no ghost.
    void OnBuildPreviewStart(BuildPanelItem& item, UIPlaceBlock* block, Vec2 local);
    void OnBuildPreviewMove(BuildPanelItem& item, UIPlaceBlock* block, Vec2 pos);
    void OnBuildPreviewPlaced(BuildPanelItem& item, UIPlaceBlock* block, Vec2 local);

    void OnFrame() override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    // game_mode_default_panel.cpp: wiring and buttons
    void BindControls();
    void ListenToBus();
    void FillSkills(const GameModeDefault& mode);
    void ShowCountryGroups(std::string_view country);
    std::array<Handle<Button>, 4> SpeedButtons() const { return {SpeedStart, SpeedX1, SpeedX2, SpeedX3}; }
    void OnTimeUpdateAction();
    void ClearSpeedSelected();
    void OnClickSpeedStart();
    void OnClickSpeedX1();
    void OnClickSpeedX2();
    void OnClickSpeedX3();
    void OnKeJiZhiButton();
    void OnYiZhanButton();
    void OnFenPeiButton();
    void OnClickBuild();
    void OnClickSetting();
    void OnClickTouGu();
    void DismissTouGu();

    // game_mode_default_panel_status.cpp: what it shows of the run
    void OnGameStageProcedureUpdate(const Event::GameStageProcedureUpdate& message);
    void OnGameResourceUpdate(const Event::GameResourceUpdate& message);
    void OnGameNextKeJiZhiUpdate(const Event::GameNextKeJiZhiUpdate& = {});
    void OnGameNextMoFaZhiUpdate(const Event::GameNextMoFaZhiUpdate& = {});
    void UpdateRenKoCoolingProgress(GameModeDefault& mode);
    void UpdateTasks(GameModeDefault& mode);

    // game_mode_default_panel_field.cpp: touches on the field, and the buttons over it
    void OnMove(Vec2 diff);
    void OnClick(Vec2 pos);
    void OnBuildGInitEnter(const Event::BuildGInitEnter&) { UpdateBuildUI(); }
    void OnBuildGRemoveEnter(const Event::BuildGRemoveEnter&) { UpdateBuildUI(); }
    void OnDBeginnerTutorialUpdateEvent(const Event::DBeginnerTutorialUpdateEvent&) { UpdateBuildUI(); }
    void UpdateBuildUI();
    void AddBuildUI(GBuildBlockBase& build);
    void ReleaseBuildUI(const Handle<GBuildBlockBase>& build);
    void UpdateBuildUIPosition();

    // game_mode_default_panel_build.cpp: the quick bar and placement
    void OnAddBuildEvent(const Event::AddBuildEvent& message);
    void OnRemoveBuildEvent(const Event::RemoveBuildEvent& message);
    void OnUpdateUnlockBuilds(const Event::UpdateUnlockBuilds&) { BuildRefresh(); }
    void BuildRefresh();
    void SetBuildModeHint(bool isShown);
    void DisarmClickBuildPlacement();

    Handle<BuildPanelItem> selectedBuildItem;
    bool isClickBuildPlacement = false;
    /// Lasts from each showing to the next hiding.
    Wiring _wiring;
};

} // namespace UI::Panels
