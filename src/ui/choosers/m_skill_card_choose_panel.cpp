/*
 * Deals magic cards and applies the one that the player takes. Deal hands each drawn row to a
 * card, whose Refresh stores it in Info and builds the notes with Outlook and Prerequisites.
 * OnClickOkButton then pays from the save, sets the next price and passes the row to the running
 * mode.
 */
#include "ui/choosers/m_skill_card_choose_panel.h"

#include "config/config_manager.h"
#include "engine/core/strings.h"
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

#include <fmt/format.h>

namespace UI::Panels {
namespace {

using cfg::data::MSkillCard;

// Picks one note by precedence: being a prerequisite of other cards comes first, then the remark
// for a card without IsRecord, and last the number of times this card is already in the save.
std::string Outlook(const MSkillCard& card)
{
    std::vector<std::string> successors;
    // A row names its parents but not its successors, so the whole table is searched for rows that
    // list this key.
    for (const MSkillCard& other : Manager::GameTables().TBMSkillCard.DataList) {
        if (Tools::Has(other.Parents, card.Key))
            successors.push_back(other.Name);
    }
    if (!successors.empty())
        return "是以下魔法的前置：" + Engine::Join(successors, "，");
    if (!card.IsRecord)
        return "选择次数卡不会影响抽卡所需魔法值";
    return fmt::format("选择加强卡，抽卡所需魔法值消耗+1，当前已点{}层",
                       std::ranges::count(GameModeDefault::Running().Save->GetMSkillCard(), card.Key));
}

std::string Prerequisites(const MSkillCard& card)
{
    std::vector<std::string> names;
    for (const std::string& parent : card.Parents)
        names.push_back(Manager::GameTables().TBMSkillCard[parent].Name);
    return names.empty() ? "" : "前置:" + Engine::Join(names, "，");
}

} // namespace

void MSkillCardChoosePanel::Deal()
{
    const auto hand = CardDraws::DrawMagicCards(GameModeDefault::Running());
    for (const MSkillCard* card : hand)
        AddCard().RequireComponent<MSkillCardChooseItem>().Refresh(*card);
    // With nothing to take, the player could never leave.
    if (hand.empty())
        Hide();
}

void MSkillCardChooseItem::Refresh(const MSkillCard& card)
{
    Info = &card;
    NameText->SetText(card.Name);
    Icon->SetSprite(Sprites::OfIcon(card.Icon));
    DesText->SetText(Descriptions::Of(card));
    ShowNotes(Outlook(card), Prerequisites(card));
}

void MSkillCardChooseItem::OnClickOkButton()
{
    GameModeDefault& mode = GameModeDefault::Running();
    const int price = mode.Save->GetNextMoFaZhi();
    mode.Save->AddResource(Manager::ResourceKeys::MoFaZhi, -price, true);
    // The old price is paid in either case. At a price of 5, a count card leaves the next price at
    // 5, while another card makes it 6.
    if (Info->Type != CardDraws::CountCard)
        mode.Save->SetNextMoFaZhi(price + 1);
    mode.OnSaveMSkillCardAndUpdate(*Info);

    Toast("选择" + Info->Name);
    HidePanel();
    Event::Bus().TriggerEvent(Event::MSkillCardClickedEvent{});
}

} // namespace UI::Panels
