/*
 * Provides the frame that the card choosers share. Showing the panel and paying for a refresh both
 * lead to OnUpdateItems, which empties Content, updates the counter and calls the derived class's
 * Deal. Deal adds its cards through AddCard, and a card closes the panel through HidePanel.
 */
#include "ui/choosers/card_choose_panel.h"

#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/mode/game_mode_default.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/framework/ui_manager.h"
#include "ui/popups/popup_info_panel.h"

#include <fmt/format.h>

namespace UI::Panels {
namespace {

constexpr int GrantedRefreshes = 3;

GameModeDefaultSave& Run()
{
    return *GameModeDefault::Running().Save;
}

} // namespace

void CardChoosePanel::OnInitialized()
{
    UpdateBtn->Clicked += {this, &CardChoosePanel::OnUpdateClick};
    GrantBtn->Clicked += {this, &CardChoosePanel::OnGrantClick};
}

void CardChoosePanel::OnShow()
{
    PanelBase::OnShow();
    OnUpdateItems();
    GetUI<PopupInfoPanel>().Hide();
}

void CardChoosePanel::OnUpdateItems()
{
    Content->DestroyChildren();
    ShowRefreshCount();
    Deal();
}

void CardChoosePanel::OnUpdateClick()
{
    if (Run().GetGuangGaoCount() < 1) {
        Toast("刷新次数不足");
    } else if (const auto refusal = RefreshRefusal()) {
        // A refused click costs nothing, because the refresh is deducted only in the last branch.
        Toast(*refusal);
    } else {
        // Deducted before the new deal, so that the counter redrawn by OnUpdateItems is already
        // right: 3 becomes 2.
        Run().MinsGuangGaoCount(1);
        OnUpdateItems();
    }
}

SceneObject& CardChoosePanel::AddCard()
{
    return ItemTemplate->Instantiate(Content.Get());
}

void CardChoosePanel::OnGrantClick()
{
    Run().AddGuangGaoCount(GrantedRefreshes);
    // Only the counter is redrawn; the hand on display stays.
    ShowRefreshCount();
}

void CardChoosePanel::ShowRefreshCount()
{
    UpdateText->SetText(fmt::format("剩余{}次", Run().GetGuangGaoCount()));
}

void CardChooseItem::OnCreated()
{
    OkButton->Clicked += {this, &CardChooseItem::OnClickOkButton};
}

void CardChooseItem::ShowNotes(std::string_view front, std::string_view behind)
{
    FrontText->SetText(front);
    FrontText->Node().SetActive(!front.empty());
    BehindText->SetText(behind);
    BehindText->Node().SetActive(!behind.empty());
}

void CardChooseItem::HidePanel()
{
    // The panel is looked up among the parents, so a card has to sit beneath a CardChoosePanel,
    // where AddCard puts it.
    Node().GetComponentInParent<CardChoosePanel>()->Hide();
}

} // namespace UI::Panels
