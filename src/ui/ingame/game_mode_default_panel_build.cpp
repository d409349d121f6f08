/*
 * Fills the quick bar with building cards and carries out placements. A building reaches the field
 * either by dragging a card, which previews it at each move, or by selecting a card and then
 * tapping the field. Both ways end in OnBuildPreviewPlaced, which turns the screen point into a
 * field point and announces the placement on the bus.
 */
#include "engine/widgets/scroll_view.h"
#include "foundation/events/ui_events.h"
#include "game/mode/game_mode_default.h"
#include "ui/ingame/build/build_panel_item.h"
#include "ui/ingame/build/ui_place_block.h"
#include "ui/ingame/field_points.h"
#include "ui/ingame/game_mode_default_panel.h"

namespace UI::Panels {

void GameModeDefaultPanel::OnAddBuildEvent(const Event::AddBuildEvent& message)
{
    if (message.Info)
        BuildRefresh();
}

void GameModeDefaultPanel::OnRemoveBuildEvent(const Event::RemoveBuildEvent& message)
{
    if (message.Info)
        BuildRefresh();
}

void GameModeDefaultPanel::BuildRefresh()
{
    // Clearing comes before the test for a run, so without one the bar is left empty instead of
    // keeping old cards.
    BuildRoots->DestroyChildren();
    const GameModeDefault* mode = GameModeDefault::Current();
    if (!mode)
        return;

    for (const cfg::data::Build* row : mode->GetRecommendBuildings()) {
        SceneObject& object = BuildTemplate->Instantiate(BuildRoots.Get());
        auto& card = object.RequireComponent<BuildPanelItem>();
        card.Refresh(*row, false);
        card.OnLoogStartAction = {this, &GameModeDefaultPanel::OnBuildPreviewStart};
        card.OnLoogMoveAction = {this, &GameModeDefaultPanel::OnBuildPreviewMove};
        card.OnLoogEndAction = {this, &GameModeDefaultPanel::OnBuildPreviewPlaced};
        object.RequireComponent<Image>().SetComponentEnabled(false);
        object.Find("Image")->SetActive(false);
    }
    BuildRoots->GetComponentInParent<ScrollView>()->SetVerticalPosition(0);
}

void GameModeDefaultPanel::OnBuildPreviewStart(BuildPanelItem& item, UIPlaceBlock* block, Vec2 local)
{
    Event::Bus().TriggerEvent(Event::GameShowTooltips{.Info = item.Info});
    OnBuildPreviewMove(item, block, local);
}

// Sends the same event as the final drop but with IsPlace false, so listeners can tell a preview
// from a placement. The ghost is placed in screen coordinates, the event carries world
// coordinates.
void GameModeDefaultPanel::OnBuildPreviewMove(BuildPanelItem& item, UIPlaceBlock* block, Vec2 pos)
{
    block->Node().SetLocalScale(1);
    block->Box().CenterOnScreenPoint(pos);
    Event::Bus().TriggerEvent(
        Event::GamePlaceBuild{.Info = item.Info, .World = Field::ScreenToWorld(pos), .IsPlace = false});
}

void GameModeDefaultPanel::OnBuildPreviewPlaced(BuildPanelItem& item, UIPlaceBlock* /*block*/, Vec2 local)
{
    // When the window is closed in mid-drag, the game and its camera have gone before the card.
    if (!GameModeDefault::Current())
        return;
    Event::Bus().TriggerEvent<Event::GameHideTooltips>();
    Event::Bus().TriggerEvent(
        Event::GamePlaceBuild{.Info = item.Info, .World = Field::ScreenToWorld(local), .IsPlace = true});
}

void GameModeDefaultPanel::OnBuildSelected(BuildPanelItem& item)
{
    // Must come first: it hides the tooltip of an earlier selection and disarms it. Run later, it
    // would undo the new selection.
    CancelClickBuildPlacement();
    selectedBuildItem = item;
    isClickBuildPlacement = true;
    SetBuildModeHint(true);
    Event::Bus().TriggerEvent(Event::GameShowTooltips{.Info = item.Info});
}

void GameModeDefaultPanel::CancelClickBuildPlacement()
{
    if (!isClickBuildPlacement)
        return;
    Event::Bus().TriggerEvent<Event::GameHideTooltips>();
    DisarmClickBuildPlacement();
}

// Resets the state without touching the tooltip. OnClick uses it after a placement, where
// OnBuildPreviewPlaced has hidden the tooltip already; CancelClickBuildPlacement hides the tooltip
// itself and then comes here.
void GameModeDefaultPanel::DisarmClickBuildPlacement()
{
    selectedBuildItem = nullptr;
    isClickBuildPlacement = false;
    SetBuildModeHint(false);
}

void GameModeDefaultPanel::SetBuildModeHint(bool isShown)
{
    if (BuildModeHintText)
        BuildModeHintText->Node().SetActive(isShown);
}

} // namespace UI::Panels
