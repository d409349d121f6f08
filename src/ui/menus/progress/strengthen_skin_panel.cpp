/*
 * Lists the skins of the config table and sells them for resources. `Refresh` replaces the items,
 * and each new item reads from the profile whether its skin is active and shows either the mark or
 * the buy button. A successful purchase is saved and then refreshes the panel, so the new state
 * comes from the profile and not from the item.
 */
#include "ui/menus/progress/strengthen_skin_panel.h"

#include "config/config_manager.h"
#include "engine/core/strings.h"
#include "game/triggers/kind_support.h"
#include "services/app_save_manager.h"
#include "ui/common/sprites.h"
#include "ui/dialogs/tips_panel.h"

#include <fmt/core.h>

namespace UI::Panels {

void StrengthenSkinItem::Render(const cfg::data::StrengthenSkin& skin)
{
    // Kept for the click handler, which runs long after this call. It points at the table's row
    // and does not own it.
    _skin = &skin;
    Title->SetText(skin.Name);
    Des->SetText(skin.Des);
    Icon->SetSprite(Sprites::OfIcon(skin.Icon));
    CostText->SetText(BuildCostString(skin.Cost));

    const bool isActive = AppSaveManager::Instance().IsStrengthenSkinActivated(skin.Key);
    ActivatedFlag->SetActive(isActive);
    BuyBtn->Node().SetActive(!isActive);
    if (!isActive) {
        BuyBtn->SetInteractable(true);
        BuyBtn->Clicked.Clear();
        BuyBtn->Clicked += {this, &StrengthenSkinItem::OnBuyClick};
    }
}

// Costs of 5 and 3 become "tag x5" and "tag x3", joined by two spaces.
std::string StrengthenSkinItem::BuildCostString(const std::vector<cfg::Common::KeyValueInt>& costs)
{
    std::vector<std::string> pieces;
    for (const auto& cost : costs)
        pieces.push_back(fmt::format("{} x{}", Game::Trigger::SpriteTag(cost.Key), cost.Value));
    return Engine::Join(pieces, "  ");
}

void StrengthenSkinItem::OnBuyClick()
{
    AppSaveManager& profile = AppSaveManager::Instance();
    // The item lasts to the end of the frame, so it can be pressed once more after the purchase.
    if (!_skin || profile.IsStrengthenSkinActivated(_skin->Key))
        return;
    // The skin is added only when this call succeeds; otherwise the player gets the message and
    // the list stays as it is.
    if (!profile.MinsResources(_skin->Cost)) {
        Toast("资源不足");
        return;
    }
    profile.AddStrengthenSkin(_skin->Key);
    AppSaveManager::Instance().TrySave();
    // The refresh destroys this very item, so nothing may follow it here.
    GetUI<StrengthenSkinPanel>().Refresh();
}

void StrengthenSkinPanel::OnInitialized()
{
    BtnClose->Clicked += {this, &StrengthenSkinPanel::Hide};
}

void StrengthenSkinPanel::OnShow()
{
    PanelBase::OnShow();
    Refresh();
}

void StrengthenSkinPanel::Refresh()
{
    // The exchange empties `_items` before the new round fills it, so no handle of a destroyed
    // item remains in it.
    for (const Handle<SceneObject>& item : std::exchange(_items, {}))
        item->Destroy();
    for (const cfg::data::StrengthenSkin& skin : Manager::GameTables().TBStrengthenSkin.DataList) {
        SceneObject& item = ItemTemplate->Instantiate(Content.Get());
        item.RequireComponent<StrengthenSkinItem>().Render(skin);
        _items.emplace_back(item);
    }
}

} // namespace UI::Panels
