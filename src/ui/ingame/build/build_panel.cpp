/*
 * Fills the build menu with cards and passes what the player does with them to the in-game screen.
 * Each showing rebuilds both lists and gives the cards this panel's handlers as callbacks. The
 * build button selects a building and closes the menu; a drag runs through start, moves and
 * placement while the panel is transparent but active, until Close hides it and restores its
 * alpha.
 */
#include "ui/ingame/build/build_panel.h"

#include "game/mode/game_mode_default.h"
#include "ui/framework/ui_manager.h"
#include "ui/ingame/build/build_panel_item.h"
#include "ui/ingame/build/tui_jian_bu_ju_panel.h"
#include "ui/ingame/game_mode_default_panel.h"
#include "ui/popups/popup_info_panel.h"

namespace UI::Panels {

void BuildPanel::OnInitialized()
{
    CloseBtn->Clicked += {this, &BuildPanel::Hide};
    RecBtn->Clicked += {this, &BuildPanel::OnBtnRecommend};
    RecToggle->ValueChanged += {this, &BuildPanel::OnValueChanged};
}

void BuildPanel::OnShow()
{
    PanelBase::OnShow();
    const GameModeDefault& mode = GameModeDefault::Running();
    FillList(*Builds, mode.GetAvailableBuildings());
    FillList(*Recommends, mode.GetRecommendBuildings());
    // The toggle reports changes, not showings, so its present value is applied here.
    SetRecommend(RecToggle->IsOn());
}

void BuildPanel::FillList(SceneObject& list, const std::vector<const cfg::data::Build*>& rows)
{
    // Without this, each showing would add a second set of cards to the first.
    list.DestroyChildren();
    for (const cfg::data::Build* row : rows) {
        auto& card = BuildTemplate->Instantiate(&list).RequireComponent<BuildPanelItem>();
        // The card keeps a pointer to the row, so the row must outlive it; the vector of pointers
        // may go after this call.
        card.Refresh(*row, true);
        card.OnLoogStartAction = {this, &BuildPanel::OnBuildPreviewStart};
        card.OnLoogMoveAction = {this, &BuildPanel::OnBuildPreviewMove};
        card.OnLoogEndAction = {this, &BuildPanel::OnBuildPreviewPlaced};
        card.OnClickAction = {this, &BuildPanel::OnClickAction};
        card.OnBuildAction = {this, &BuildPanel::OnBuildAction};
    }
}

void BuildPanel::SetRecommend(bool isRecommend)
{
    IsShowRecommend = isRecommend;
    RecTitle->SetActive(isRecommend);
    RecScrollView->SetActive(isRecommend);
    RectTransform::Of(*BuildTitle).SetAnchoredPosition({64.9f, isRecommend ? -60 : 0});

    // With recommendations shown, the list moves from y = 20 to -61 and its height drops from 400
    // to 230, which leaves room for them.
    RectTransform& list = RectTransform::Of(*BuildScrollView);
    list.SetAnchoredPosition({14, isRecommend ? -61 : 20});
    list.SetSize({690, isRecommend ? 230 : 400});
}

void BuildPanel::OnBtnRecommend()
{
    GetUI<TuiJianBuJuPanel>().Show();
}

void BuildPanel::OnClickAction(BuildPanelItem& item)
{
    constexpr float popupOffset = 320;
    const Vec2 center = RectTransform::Of(item.Node()).ScreenCenter();
    GetUI<PopupInfoPanel>().PBuildDesUI(center, *item.Info, popupOffset).Show();
}

void BuildPanel::OnBuildAction(BuildPanelItem& item)
{
    // The card is handed over while it is still active; Close then disables it along with the
    // panel.
    GetUI<GameModeDefaultPanel>().OnBuildSelected(item);
    Close();
}

void BuildPanel::OnBuildPreviewStart(BuildPanelItem& item, UIPlaceBlock* block, Vec2 local)
{
    GetUI<GameModeDefaultPanel>().OnBuildPreviewStart(item, block, local);
    // Hiding the object instead would disable the dragged card, whose OnDisabled ends the drag at
    // once.
    SetAlpha(0);
    // Lets the game run on during the drag.
    OnHide();
}

void BuildPanel::OnBuildPreviewMove(BuildPanelItem& item, UIPlaceBlock* block, Vec2 pos)
{
    GetUI<GameModeDefaultPanel>().OnBuildPreviewMove(item, block, pos);
}

void BuildPanel::OnBuildPreviewPlaced(BuildPanelItem& item, UIPlaceBlock* block, Vec2 local)
{
    // When all panels are removed in mid-drag, the in-game screen has gone first and must not be made anew.
    if (auto* screen = UIManager::Instance().FindUI<GameModeDefaultPanel>())
        screen->OnBuildPreviewPlaced(item, block, local);
    Close();
}

void BuildPanel::Close()
{
    Hide();
    // Restored even when Hide finds the panel already hidden, or the next showing after a drag
    // would be invisible.
    SetAlpha(1);
}

void BuildPanel::SetAlpha(float alpha)
{
    Node().RequireComponent<CanvasGroup>().Alpha = alpha;
}

} // namespace UI::Panels
