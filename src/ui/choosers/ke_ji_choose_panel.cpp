/*
 * Deals technology cards and carries out the player's pick. Deal makes a card for each drawn row,
 * Refresh fills it and keeps the row in Info, and OnClickOkButton uses that pointer to charge the
 * price, raise it and record the technology.
 */
#include "ui/choosers/ke_ji_choose_panel.h"

#include "config/keys.h"
#include "config/research_records.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/ui_events.h"
#include "foundation/tools/list_tools.h"
#include "game/mode/game_mode_default.h"
#include "ui/choosers/card_draws.h"
#include "ui/common/sprites.h"
#include "ui/descriptions/descriptions.h"
#include "ui/dialogs/tips_panel.h"

namespace UI::Panels {

void KeJiChoosePanel::Deal()
{
    for (const auto* tech : CardDraws::DrawTechs(GameModeDefault::Running()))
        AddCard().RequireComponent<KeJiChooseItem>().Refresh(*tech);
}

// An empty result permits the refresh; a text is the reason to refuse it.
std::optional<std::string> KeJiChoosePanel::RefreshRefusal() const
{
    if (GameModeDefault::Running().GetFindLockTechs().empty())
        return std::nullopt;
    return "任务期间无法刷新科技";
}

void KeJiChooseItem::Refresh(const cfg::data::Techs& tech)
{
    Info = &tech;
    NameText->SetText(tech.Name);
    // Type indexes the names and both sprite lists, so each list needs an entry for it; at throws
    // otherwise.
    TypeTitle->SetText(TypeNames.at(tech.Type));
    TypeIcon->SetSprite(BuildTypeSprites.at(tech.Type));
    Frame->SetSprite(FrameSprites.at(tech.Type));
    Icon->SetSprite(Sprites::OfIcon(tech.Icon));
    DesText->SetText(Descriptions::Of(tech));
    ShowNotes(Descriptions::Successors(tech), Descriptions::Prerequisites(tech));
}

void KeJiChooseItem::OnClickOkButton()
{
    GameModeDefault& mode = GameModeDefault::Running();
    // Tested before the payment, so a refused pick costs nothing and leaves the panel open.
    if (const auto demanded = mode.GetFindLockTechs(); !demanded.empty() && !Tools::Has(demanded, Info)) {
        Toast("请选择任务需要的科技");
        return;
    }

    // At a price of 3, this pick takes 3 and the next one will cost 4.
    const int price = mode.Save->GetNextKeJiZhi();
    mode.Save->AddResource(Manager::ResourceKeys::KeJiZhi, -price, true);
    mode.Save->SetNextKeJiZhi(price + 1);
    mode.OnSaveTechAndUpdate(*Info);

    Toast("研究成功");
    HidePanel();
    Event::Bus().TriggerEvent(Event::KeJiUpdateEvent{});
}

} // namespace UI::Panels
