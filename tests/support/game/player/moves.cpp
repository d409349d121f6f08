/*
 * Carries out the player's moves by clicking and dragging on the game's live panels; placing a
 * building is the exception and goes out as an event. Clicks mostly pass through Press, which
 * throws when the button is not active, so a move made at the wrong time stops the run instead of
 * passing unnoticed. Moves that may find nothing to do, such as taking a card or declining an
 * offer, look first and return quietly. Casting relies on the caller having asked CanCast.
 */
#include "support/game/player/moves.h"

#include "config/research_records.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/ui_events.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/mode/game_mode_default.h"
#include "gas/runtime/abilities/ability_spec.h"
#include "support/game/player/town.h"
#include "support/ui_driver.h"
#include "ui/choosers/alloc_weight_panel.h"
#include "ui/choosers/ke_ji_choose_panel.h"
#include "ui/choosers/m_skill_card_choose_panel.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/ingame/game_mode_default_panel.h"
#include "ui/ingame/spells/skill_info_root.h"
#include "ui/ingame/spells/skill_slots.h"
#include "ui/popups/p_build_info_ui.h"
#include "ui/popups/popup_info_panel.h"

namespace Player::Moves {
namespace {

using namespace UI::Panels;

GameModeDefaultPanel& Screen()
{
    return UI::GetUI<GameModeDefaultPanel>();
}

// Null stands for a missing panel as well as a hidden one.
template <class Panel>
Panel* Shown()
{
    Panel* panel = UI::UIManager::Instance().FindUI<Panel>();
    return panel && panel->IsVisible() ? panel : nullptr;
}

/// Opens the building's box, as a tap on it does.
PBuildInfoUI& Inspect(GBuildBlockBuilder& build)
{
    auto& host = UI::GetUI<PopupInfoPanel>();
    host.PBuildInfoUI(UiDriver::World(build.Node().Position()), build).Show();
    // Takes the last child as the box just shown, so nothing else may be opened in between.
    return host.Context->Node().Children().back()->RequireComponent<PBuildInfoUI>();
}

void Press(Button& button)
{
    if (!button.Node().IsActiveInScene())
        throw std::logic_error("the player cannot see the button " + button.Node().Name);
    button.Clicked();
}

void Confirm()
{
    Press(*UI::GetUI<MessageBoxPanel>().OkBtn);
}

template <class Panel, class Card>
void TakeBestCard(const Preference& preference)
{
    const Panel* panel = Shown<Panel>();
    if (!panel)
        return;
    const Card* best = nullptr;
    for (SceneObject* child : panel->Content->Children()) {
        // Cards on their way out can still be among the children and must not be pressed.
        const Card* card = child->IsDestroying() ? nullptr : child->GetComponent<Card>();
        // Only a higher rating replaces the choice, so the first of equals stays. A card that
        // rates 0 is still taken if nothing beats it.
        if (card && (!best || preference(card->Info->Key) > preference(best->Info->Key)))
            best = card;
    }
    if (best)
        Press(*best->OkButton);
}

// Null if no filled slot holds the spell.
PGameModeDefault::UIFightSkillItem* SlotOf(std::string_view spell)
{
    for (const auto& slot : Screen().UISkills) {
        if (slot->Skill && slot->AbilityCostKey == spell)
            return slot.Get();
    }
    return nullptr;
}

} // namespace

// Reports no result, so the caller should have checked the price and cleared the tile beforehand.
void Place(std::string_view key, Vec2i tile)
{
    Event::Bus().TriggerEvent(Event::GamePlaceBuild{.Info = &Town::Row(key), .World = Vec2(tile), .IsPlace = true});
}

void Demolish(GBuildBlockBuilder& build)
{
    Press(*Inspect(build).RightButton);
    Confirm();
}

// This is a toggle: a second call restores the former state.
void SwitchWork(GBuildBlockBuilder& build)
{
    Press(*Inspect(build).LeftButton);
}

void SwapRecruiting()
{
    Press(*Screen().FenPeiButton);
    auto& priorities = UI::GetUI<AllocWeightPanel>();
    Press(*priorities.SwitchBaseBtn);
    Press(*priorities.InstantSaveBtn);
}

void UseBoardButton(GBuildBlockBase& build)
{
    Press(Screen().UIBuildObjects.At(build)->RequireComponent<Button>());
    Confirm();
}

void TakeTechnology(const Preference& preference)
{
    TakeBestCard<KeJiChoosePanel, KeJiChooseItem>(preference);
}

void TakeMagicCard(const Preference& preference)
{
    TakeBestCard<MSkillCardChoosePanel, MSkillCardChooseItem>(preference);
}

bool CanCast(std::string_view spell)
{
    const auto* slot = SlotOf(spell);
    // The slot is tested first because the other conditions read through it.
    return slot && !slot->Suo->Node().IsActive() && slot->Skill->GetCooldownRemaining() <= 0 &&
           Town::Mode().Save->GetAbilityPoint().GetOr(spell) >= slot->AbilityCostValue;
}

void Cast(std::string_view spell, Vec2 point)
{
    // The drag begins and ends at the same point, which is the target. The slot must exist here.
    Engine::PointerEvent event;
    event.Position = UiDriver::World(point);
    SlotOf(spell)->OnBeginDrag(event);
    SlotOf(spell)->OnEndDrag(event);
}

void HireMercenary()
{
    // Bypasses Press because a hidden button is an ordinary case here, not an error.
    Button& button = *Screen().SkillRoot->RequireComponent<PGameModeDefault::SkillInfoRoot>().MercenaryButton;
    if (button.Node().IsActiveInScene())
        button.Clicked();
}

void DeclineOffer()
{
    if (const auto* dialog = Shown<MessageBoxPanel>())
        dialog->CancelBtn->Clicked();
}

} // namespace Player::Moves
