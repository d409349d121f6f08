/*
 * Selects the techs and skill cards a run can be offered, by filtering the config tables against
 * the save. Techs unlocked during play are held in _unlockTech under the key of their writer and
 * count beside those whose row is unlocked from the start. The list methods combine these small
 * checks and answer pointers to table rows, not copies.
 */
#include "config/config_manager.h"
#include "engine/core/number_text.h"
#include "foundation/tools/list_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"

namespace Game::Modes::Default {

using cfg::data::MSkillCard;
using cfg::data::Techs;
using Tools::Has;

void GameModeDefault::AddUnlockTechs(std::string_view key, const Techs& tech)
{
    // Stores the row's address, so the row must outlive the entry, and IsUnlocked finds it only if
    // it is given that same row and not a copy.
    _unlockTech.Add(key, &tech);
}

void GameModeDefault::RemoveUnlockTechs(std::string_view key)
{
    _unlockTech.Remove(key);
}

bool GameModeDefault::IsUnlocked(const Techs& tech) const
{
    return tech.IsUnlock || Has(_unlockTech.Values(), &tech);
}

bool GameModeDefault::IsForCountry(const std::vector<std::string>& countries) const
{
    // An empty list means the row is open to every country.
    return countries.empty() || Has(countries, Save->GetCountry());
}

bool GameModeDefault::IsAllowInactiveTech(const Techs& tech) const
{
    if (Has(Save->GetKeJis(), tech.Key) || !IsForCountry(tech.Country))
        return false;

    const auto isMet = [this](const GameTools::TechUnlock& condition) {
        if (condition.Kind == "Tech")
            return Has(Save->GetKeJis(), condition.Value);
        // The saved index counts from zero and the condition from one, so "Stage" with value 5 is
        // met from index 4 on. A kind other than these two is not met.
        return condition.Kind == "Stage" && Save->GetStageIndex() + 1 >= Engine::ParseInt(condition.Value);
    };
    const auto groups = GameTools::GetTechUnlocks(tech);
    // One fully met group is enough, and a tech without groups has nothing to wait for.
    return groups.empty() ||
           std::ranges::any_of(groups, [&](const auto& group) { return std::ranges::all_of(group, isMet); });
}

GameModeDefault::TechRows GameModeDefault::GetUnlockedAndInactiveTechs() const
{
    return Tools::RowsWhere(Manager::GameTables().TBTechs.DataList,
                            [this](const Techs& tech) { return IsUnlocked(tech) && IsAllowInactiveTech(tech); });
}

GameModeDefault::TechRows GameModeDefault::GetAllUnlockedTechs() const
{
    return Tools::RowsWhere(Manager::GameTables().TBTechs.DataList,
                            [this](const Techs& tech) { return IsUnlocked(tech) && IsForCountry(tech.Country); });
}

std::vector<const MSkillCard*> GameModeDefault::GetUnlockedMSkillCards() const
{
    const auto isHeld = [this](const std::string& key) { return Has(Save->GetMSkillCard(), key); };
    return Tools::RowsWhere(Manager::GameTables().TBMSkillCard.DataList, [&](const MSkillCard& card) {
        // A card needs its skill in the save and all its parents held. Once held, it is offered
        // again only if it may repeat.
        return Has(Save->GetMSkill(), card.MSkill) && std::ranges::all_of(card.Parents, isHeld) &&
               (card.IsAllowRepeat || !isHeld(card.Key));
    });
}

GameModeDefault::TechRows GameModeDefault::GetFindLockTechs() const
{
    TechRows open = LockTechs;
    // Works on a copy, so LockTechs keeps its entries when a tech is taken.
    std::erase_if(open, [this](const Techs* tech) { return Has(Save->GetKeJis(), tech->Key); });
    return open;
}

} // namespace Game::Modes::Default
