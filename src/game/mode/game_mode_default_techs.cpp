/*
 * Keeps the running triggers in step with the techs, skills and cards recorded in the save. The
 * OnSave... methods record a key and call the matching OnUpdate..., which works out the rows in
 * force and switches on or off only the difference. Techs, outsider techs and skills run at most
 * once per row, while cards are counted and can run in several copies. OnEndEffect stops the
 * triggers but leaves the save's lists alone, so OnStartEffect can build everything again from
 * them.
 */
#include "config/config_manager.h"
#include "engine/core/log.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_base.h"
#include "game/mode/game_mode_default.h"
#include "game/triggers/computed_bonuses.h"
#include "game/triggers/trigger_factory.h"
#include "services/app_save_manager.h"

namespace Game::Modes::Default {
namespace {

using cfg::data::MSkill;
using cfg::data::MSkillCard;
using cfg::data::Techs;
using cfg::data::TechsOutsider;
using Manager::GameTables;
using Tools::Has;

void Enable(const TriggerList& triggers, const std::string& key)
{
    for (const auto& trigger : TriggerTools::Gets<TriggerGameBase>(triggers))
        trigger->OnTEnable(key);
}

void Disable(const TriggerList& triggers)
{
    for (const auto& trigger : TriggerTools::Gets<TriggerGameBase>(triggers))
        trigger->OnTDisable();
}

template <class Row>
TriggerList MakeTriggers(const Row& row)
{
    return TriggerFactory::GetTrigger(row.TriggerKey, row.TriggerValue);
}

template <class Row>
void EnableRow(const Row& row, std::vector<const Row*>& active, SlotMap<const Row*, TriggerList>& triggers)
{
    if (Has(active, &row))
        return;
    active.push_back(&row);
    // The list is stored before it is enabled, so triggers that run here already find their row in
    // the map.
    Enable(triggers[&row] = MakeTriggers(row), row.Key);
}

// Does nothing for a row that is not active. The triggers are disabled while the map still holds
// them, and removed only afterwards.
template <class Row>
void DisableRow(const Row& row, std::vector<const Row*>& active, SlotMap<const Row*, TriggerList>& triggers)
{
    std::erase(active, &row);
    Disable(triggers.GetOr(&row));
    triggers.Remove(&row);
}

template <class Row>
void DisableAll(std::vector<const Row*>& active, SlotMap<const Row*, TriggerList>& triggers)
{
    for (const TriggerList& ofRow : triggers.Values())
        Disable(ofRow);
    triggers.Clear();
    active.clear();
}

/// The rows of `keys` that apply and that no row suppresses. A row that does not apply still suppresses, but lifts no
/// suppression.
template <class Table, class Row = typename Table::Row>
std::vector<const Row*> RowsInForce(const Table& table, const std::vector<std::string>& keys,
                                    const std::function<bool(const std::type_identity_t<Row>&)>& applies = {})
{
    std::vector<const Row*> rows;
    SlotSet<std::string> suppressed;
    for (const std::string& key : keys) {
        const Row& row = table[key];
        for (const std::string& shielded : row.EnableShield)
            suppressed.Add(shielded);
        if (!applies || applies(row))
            rows.push_back(&row);
    }
    // Lifting waits until all suppressions are known, so the order of the keys does not matter: if
    // A suppresses B and C lifts B, then B stays in force even when C is listed first. A row that
    // is itself suppressed still lifts, since rows are only erased afterwards.
    for (const Row* row : rows) {
        for (const std::string& lifted : row->DisableShield)
            suppressed.Remove(lifted);
    }
    std::erase_if(rows, [&](const Row* row) { return suppressed.Contains(row->Key); });
    return rows;
}

/// New rows are switched on before the old ones go, so that an upgrade leaves no gap.
template <class Row>
void Follow(const std::vector<const Row*>& wanted, std::vector<const Row*>& active,
            SlotMap<const Row*, TriggerList>& triggers)
{
    for (const Row* row : wanted)
        EnableRow(*row, active, triggers);
    // Loops over a copy, because DisableRow erases from `active` and would invalidate the
    // iteration.
    for (const Row* row : std::vector(active)) {
        if (!Has(wanted, row))
            DisableRow(*row, active, triggers);
    }
}

} // namespace

void GameModeDefault::OnStartEffect()
{
    for (const auto& effect : GameTables().TBGlobalGameEffect.DataList) {
        if (IsForCountry(effect.Country))
            std::ranges::copy(MakeTriggers(effect), std::back_inserter(DefaultTriggers));
    }
    Enable(DefaultTriggers, "TriggerGameBase");

    if (!Save->GetIsTutorial()) {
        const auto researched = AppSaveManager::Instance().GetResultTechOutsiders();
        for (const TechsOutsider& tech : GameTables().TBTechsOutsider.DataList) {
            // Techs already recorded, as in a loaded run, are skipped inside this call, so
            // starting again does not record them twice.
            if (tech.IsImmediately && Has(researched, tech.Key))
                OnSaveTechsOutsiderAndUpdate(tech);
        }
    }
    // These calls switch on what the save already holds; the loop above triggers an update only
    // when it adds something.
    OnUpdateTechs();
    OnUpdateTechsOutsiders();
    OnUpdateMSkillCard();
    OnUpdateMSkill();
}

void GameModeDefault::OnEndEffect()
{
    DisableAll(TechEnables, TechTriggers);
    DisableAll(TechsOutsiderEnables, TechsOutsiderTriggers);
    for (const std::vector<Triggers>& copies : MSkillCardTriggers.Values())
        std::ranges::for_each(copies, Disable);
    MSkillCardTriggers.Clear();
    MSkillCardEnables.Clear();
    DisableAll(MSkillEnables, MSkillTriggers);
    Disable(DefaultTriggers);
    DefaultTriggers.clear();
    _unlockTech.Clear();
    LockTechs.clear();
}

void GameModeDefault::OnUpdateTechs()
{
    const auto isOurs = [this](const Techs& tech) { return IsForCountry(tech.Country); };
    // A tech of another country can stay recorded without running, since the country is tested
    // here and not when the tech is saved.
    Follow(RowsInForce(GameTables().TBTechs, Save->GetKeJis(), isOurs), TechEnables, TechTriggers);
}

void GameModeDefault::OnUpdateTechsOutsiders()
{
    Follow(RowsInForce(GameTables().TBTechsOutsider, Save->GetTechsOutsiders()), TechsOutsiderEnables,
           TechsOutsiderTriggers);
}

void GameModeDefault::OnUpdateMSkill()
{
    Follow(RowsInForce(GameTables().TBMSkill, Save->GetMSkill()), MSkillEnables, MSkillTriggers);
}

void GameModeDefault::OnUpdateMSkillCard()
{
    SlotMap<const MSkillCard*, int> wanted;
    for (const MSkillCard* card : RowsInForce(GameTables().TBMSkillCard, Save->GetMSkillCard()))
        ++wanted[card];
    // If the save holds A, A, B while one A and one C run, A and B are each enabled once here, and
    // C is disabled in the next loop.
    for (const auto& [card, copies] : wanted) {
        while (MSkillCardEnables.GetOr(card) < copies)
            OnEnableMSkillCard(*card);
    }
    for (const MSkillCard* card : MSkillCardEnables.Keys()) {
        while (MSkillCardEnables.GetOr(card) > wanted.GetOr(card))
            OnDisableMSkillCard(*card);
    }
}

void GameModeDefault::OnSaveTechAndUpdate(const Techs& tech)
{
    Log::Info("[GameModeDefault][OnSaveTechAndUpdate] 添加科技{}", tech.Name);
    if (Has(Save->GetKeJis(), tech.Key))
        return;
    // Recorded first, because the update reads the list from the save. The tech may still stay off
    // if another row suppresses it.
    Save->GetKeJis().push_back(tech.Key);
    OnUpdateTechs();
}

void GameModeDefault::OnSaveTechsOutsiderAndUpdate(const TechsOutsider& tech)
{
    Log::Info("[GameModeDefault][OnSaveTechsOutsiderAndUpdate] 添加局外科技{}", tech.Name);
    if (Has(Save->GetTechsOutsiders(), tech.Key))
        return;
    Save->GetTechsOutsiders().push_back(tech.Key);
    OnUpdateTechsOutsiders();
}

void GameModeDefault::OnSaveMSkillCardAndUpdate(const MSkillCard& card)
{
    Log::Info("[GameModeDefault][OnSaveMSkillCardAndUpdate] 添加魔法技能卡{}", card.Name);
    // A card that is not recorded acts once: it is enabled and disabled straight away. Disabling
    // takes the newest copy, which is the one just made, so copies already running are not
    // touched.
    if (!card.IsRecord) {
        OnEnableMSkillCard(card);
        OnDisableMSkillCard(card);
    } else if (card.IsAllowRepeat || !Has(Save->GetMSkillCard(), card.Key)) {
        Save->GetMSkillCard().push_back(card.Key);
        OnUpdateMSkillCard();
    }
}

// Bypasses the save, so the next OnUpdateTechs switches the tech off again unless its key is
// recorded and in force.
void GameModeDefault::OnEnableTech(const Techs& tech)
{
    EnableRow(tech, TechEnables, TechTriggers);
}

void GameModeDefault::OnDisableTech(const Techs& tech)
{
    DisableRow(tech, TechEnables, TechTriggers);
}

void GameModeDefault::OnEnableTechOutsider(const TechsOutsider& tech)
{
    EnableRow(tech, TechsOutsiderEnables, TechsOutsiderTriggers);
}

void GameModeDefault::OnDisableTechOutsider(const TechsOutsider& tech)
{
    DisableRow(tech, TechsOutsiderEnables, TechsOutsiderTriggers);
}

void GameModeDefault::OnEnableMSkill(const MSkill& skill)
{
    EnableRow(skill, MSkillEnables, MSkillTriggers);
}

void GameModeDefault::OnDisableMSkill(const MSkill& skill)
{
    DisableRow(skill, MSkillEnables, MSkillTriggers);
}

// Unlike EnableRow, this has no check for a row already active: each call adds a copy with its own
// triggers. The count and the number of trigger lists must stay equal, as OnDisableMSkillCard
// relies on it.
void GameModeDefault::OnEnableMSkillCard(const MSkillCard& card)
{
    ++MSkillCardEnables[&card];
    Enable(MSkillCardTriggers[&card].emplace_back(MakeTriggers(card)), card.Key);
}

void GameModeDefault::OnDisableMSkillCard(const MSkillCard& card)
{
    int* copies = MSkillCardEnables.Find(&card);
    if (!copies)
        return;
    // Moved out before the pop so that the triggers outlive their place in the list. Count and
    // maps are then settled before OnTDisable runs.
    const Triggers newest = std::move(MSkillCardTriggers[&card].back());
    MSkillCardTriggers[&card].pop_back();
    if (--*copies == 0) {
        MSkillCardEnables.Remove(&card);
        MSkillCardTriggers.Remove(&card);
    }
    Disable(newest);
}

// True if at least one of the techs is running; one that is recorded but suppressed does not
// count, and an empty list gives false.
bool GameModeDefault::HasTouch(const TechRows& techs) const
{
    return std::ranges::any_of(techs, [this](const Techs* tech) { return TechTriggers.Contains(tech); });
}

const SlotMap<int, int>* GameModeDefault::GetShiDiKaoChaWeightValue(GBuildBlockBase& build) const
{
    for (const auto& [tech, triggers] : TechTriggers) {
        // The first running tech with this trigger decides: if its cache has no weights for the
        // building, the answer is null and later techs are not searched.
        if (const auto survey = TriggerTools::Get<Trigger::Game::TG_S_S_ShiDiKaoCha>(triggers))
            return survey->CacheBuildWeight.Find(build);
    }
    return nullptr;
}

} // namespace Game::Modes::Default
