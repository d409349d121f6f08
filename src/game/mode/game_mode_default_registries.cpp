/*
 * Holds what effects and buildings register under their own keys, namely trigger edits, ability
 * values and trading slots, and turns it into the form the game reads. Trigger edits and ability
 * values are regrouped on request, followed by an event. Trading slots are matched with the save
 * in OnStartYiZhan, then UpdateYiZhan starts and stops an ExchangeTrigger per slot whenever
 * IsUpdateYiZhanTrigger is set. OnEndYiZhan stops them and empties the record.
 */
#include "config/config_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/mode/game_mode_default.h"
#include "game/triggers/post_station.h"

namespace Game::Modes::Default {
namespace {

// The result follows the order of the record and then of each slot list. OnStartYiZhan pairs it
// with the save by position, so this order must stay stable.
std::vector<YiZhanInfoRef> AllSlots(const SlotMap<std::string, std::vector<YiZhanInfoRef>>& stations)
{
    std::vector<YiZhanInfoRef> all;
    for (const auto& [writer, slots] : stations)
        all.insert(all.end(), slots.begin(), slots.end());
    return all;
}

} // namespace

void GameModeDefault::AddBuildTrigger2D(std::string_view key, BuildTriggerValue value)
{
    // Changes the record alone; BuildTriggerValues keeps its old content until UpdateBuildTriggers
    // runs.
    _buildTrigger2D.Add(key, value);
}

void GameModeDefault::RemoveBuildTrigger2D(std::string_view key)
{
    _buildTrigger2D.Remove(key);
}

void GameModeDefault::UpdateBuildTriggers()
{
    // Rebuilding from nothing is what makes removed edits disappear. The event comes last, so
    // listeners find the finished groups.
    BuildTriggerValues.Clear();
    for (const auto& [writer, edit] : _buildTrigger2D)
        BuildTriggerValues[edit.Build].push_back(edit);
    Event::Bus().TriggerEvent<Event::UpdateBuildTriggerEvent>();
}

void GameModeDefault::AddAbilityValue(std::string_view key, AbilityValue value)
{
    _abilityValue.Add(key, std::move(value));
}

void GameModeDefault::RemoveAbilityValue(std::string_view key)
{
    _abilityValue.Remove(key);
}

void GameModeDefault::UpdateAbilityValues()
{
    // Grouped by ability, so several writers can add to the same one, and their values keep the
    // order of the record.
    AbilityValueCache.Clear();
    for (const auto& [writer, increase] : _abilityValue)
        AbilityValueCache[increase.Ability].push_back(increase);
    Event::Bus().TriggerEvent<Event::UpdateAbilityValueEvent>();
}

void GameModeDefault::AddYiZhan(std::string_view key, std::vector<YiZhanInfoRef> slots)
{
    YiZhanDatas.Add(key, std::move(slots));
}

void GameModeDefault::RemoveYiZhan(std::string_view key)
{
    YiZhanDatas.Remove(key);
}

void GameModeDefault::OnStartYiZhan()
{
    // A saved Index is a position within the list of its Type, so reordering table rows of one
    // type changes what existing saves point to.
    for (const auto& trade : Manager::GameTables().TBPostStation.DataList)
        PostStationGroup[trade.Type].push_back(&trade);

    // The stations have just been rebuilt in the order of the record, which is the order in which they were saved.
    const std::vector<YiZhanInfoRef> slots = AllSlots(YiZhanDatas);
    const std::vector<Save::YiZhanSave>& saved = Save->GetYiZhanSaves();
    // Stops at the shorter list: slots without a saved entry keep the state they were built with,
    // and surplus entries are ignored.
    for (std::size_t i = 0; i < std::min(slots.size(), saved.size()); ++i) {
        const auto* trades = PostStationGroup.Find(saved[i].IndexState);
        // Checks the saved pair against the current table. An unknown type or an index out of
        // range resets the slot to 0, which UpdateYiZhan treats as no trade chosen.
        const bool isKnown = trades && saved[i].Index >= 0 && saved[i].Index < std::ssize(*trades);
        slots[i]->IndexState = isKnown ? saved[i].IndexState : 0;
        slots[i]->Index = isKnown ? saved[i].Index : 0;
    }
    IsUpdateYiZhanTrigger = true;
    UpdateYiZhan();
}

void GameModeDefault::OnEndYiZhan()
{
    for (const YiZhanInfoRef& slot : YiZhanTriggers.Keys())
        OnDisableTech(slot);
    // The stations stand until the end of the frame, and the late step must not start their trade again.
    YiZhanDatas.Clear();
}

std::vector<YiZhanInfoRef> GameModeDefault::GetYiZhanSlotsInSaveOrder() const
{
    const auto buildings = BuildByGBlockInfo.GetAllKeys();
    const auto position = [&](const YiZhanInfoRef& slot) {
        // A slot whose building is not found gets the end position and sorts last. The stable sort
        // keeps slots of one building in their own order.
        return std::find(buildings.begin(), buildings.end(), slot->Build.Get()) - buildings.begin();
    };
    std::vector<YiZhanInfoRef> slots = AllSlots(YiZhanDatas);
    std::ranges::stable_sort(slots, {}, position);
    return slots;
}

void GameModeDefault::UpdateYiZhan()
{
    if (!IsUpdateYiZhanTrigger)
        return;
    // Triggers that no longer verify must end before the start step, because OnEnableYiZhan skips
    // a slot that still has one and the new choice would not take effect.
    for (const auto& trigger : YiZhanTriggers.Values()) {
        if (!trigger->Verify())
            OnDisableTech(trigger->Info);
    }

    std::vector<YiZhanInfoRef> wanted = AllSlots(YiZhanDatas);
    // A slot trades only while it is active and has a trade type chosen.
    std::erase_if(wanted, [](const YiZhanInfoRef& slot) { return !slot->IsActivate || slot->IndexState == 0; });
    for (const YiZhanInfoRef& slot : wanted)
        OnEnableYiZhan(slot);
    for (const YiZhanInfoRef& slot : YiZhanTriggers.Keys()) {
        if (!Tools::Has(wanted, slot))
            OnDisableTech(slot);
    }
    IsUpdateYiZhanTrigger = false;
}

void GameModeDefault::OnEnableYiZhan(const YiZhanInfoRef& slot)
{
    if (YiZhanTriggers.Contains(slot))
        return;
    // Index must lie within the list of its IndexState, as at throws otherwise.
    const auto trigger =
        std::make_shared<ExchangeTrigger>(slot, *PostStationGroup.At(slot->IndexState).at(slot->Index));
    YiZhanTriggers.Add(slot, trigger);
    trigger->OnTEnable("TriggerGameBase");
}

void GameModeDefault::OnDisableTech(const YiZhanInfoRef& slot)
{
    // This copy of the shared pointer keeps the trigger alive past Remove, which matters because
    // UpdateYiZhan passes the trigger's own Info as slot.
    if (const auto trigger = YiZhanTriggers.GetOr(slot)) {
        trigger->OnTDisable();
        YiZhanTriggers.Remove(slot);
    }
}

// The pointers are borrowed from YiZhanTriggers and should not be kept, since OnDisableTech may
// release the triggers behind them.
std::vector<GameModeDefault::ExchangeTrigger*> GameModeDefault::GetYiZhanTriggers(const GBuildBlockBuilder& build) const
{
    std::vector<ExchangeTrigger*> triggers;
    for (const auto& [slot, trigger] : YiZhanTriggers) {
        if (slot->Build == &build)
            triggers.push_back(trigger.get());
    }
    return triggers;
}

} // namespace Game::Modes::Default
