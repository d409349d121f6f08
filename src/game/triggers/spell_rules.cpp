/*
 * Changes the player's spells through the mode in three ways: granting abilities, paying casting
 * points and raising spell values. Granted abilities are remembered as specs so that disabling can
 * remove them, while raised values are found again by keys rebuilt from the rule's ID and the row.
 * Points leave no record and are not taken back.
 */
#include "config/config_manager.h"
#include "foundation/asset_manager.h"
#include "game/mode/game_mode_default.h"
#include "game/triggers/kind_support.h"
#include "game/triggers/rules.h"
#include "gas/game/ability_lib.h"
#include "gas/game/gas_tools.h"
#include "gas/runtime/abilities/ability_container.h"
#include "gas/runtime/abilities/ability_spec.h"
#include "gas/runtime/abilities/abstract_ability.h"
#include "gas/runtime/ability_system_component.h"

#include <fmt/core.h>

namespace Game::Trigger::Game {
namespace {

using namespace GAS::Runtime;

const cfg::data::TAbilityInfo& AbilityRow(std::string_view name)
{
    return Manager::GameTables().TBAbilityInfo[name];
}

} // namespace

void TG_S_TianJiaYongHuNengLi::Validate()
{
    for (const std::string& name : GetP2DArray(0))
        GAbilityLib::AbilityMap().At(AbilityRow(name).Key);
}

void TG_S_TianJiaYongHuNengLi::OnEnable()
{
    Specs.clear();
    for (const std::string& name : GetP2DArray(0)) {
        const std::string& address = GAbilityLib::AbilityMap().At(name).AssetPath;
        const auto asset = Manager::AssetManager::Instance().LoadAsset<AbilityAsset>(address);
        const auto spec = Mode().ASC->AbilityContainer().GrantAbility(CreateAbility(asset));
        // A grant that yields no spec is passed over, so Specs holds only what OnDisable has to
        // remove.
        if (!spec)
            continue;
        const cfg::data::TAbilityInfo& row = AbilityRow(name);
        // Stores a pointer to the table's row, not a copy, so the table must outlive the spec.
        spec->UserData.TryAdd(GasTools::AbilityInfoKey, &row);
        spec->Cooldown.Duration = row.Duration;
        Specs.push_back(spec);
    }
}

void TG_S_TianJiaYongHuNengLi::OnDisable()
{
    // The list is emptied before the removals begin, so no spec is left in it for a later call.
    for (const auto& spec : std::exchange(Specs, {}))
        Mode().ASC->RemoveAbility(spec->Ability->Name);
}

void TG_S_TianJiaYongHuNengLiDian::Validate()
{
    for (int row = 0; row < Grid().Rows(); ++row) {
        // Both cells are read only to make a bad ability or number fail here.
        AbilityRow(GetP2DString(row, 0));
        GetP2DInt(row, 1);
    }
}

void TG_S_TianJiaYongHuNengLiDian::OnEnable()
{
    for (int row = 0; row < Grid().Rows(); ++row)
        Mode().Save->AddAbilityPoint(GetP2DString(row, 0), GetP2DInt(row, 1));
}

void TG_S_ZengJiaYongHuNengLiJiNengZhi::Validate()
{
    for (int row = 0; row < Grid().Rows(); ++row) {
        const auto raise = ReadRow(row);
        // Indexes count from 0: a spell with three values accepts 0 to 2.
        if (raise.Index < 0 || raise.Index >= std::ssize(AbilityRow(raise.Ability).Values))
            throw Engine::FormatError(fmt::format("{} has no value {}", raise.Ability, raise.Index));
    }
}

void TG_S_ZengJiaYongHuNengLiJiNengZhi::OnEnable()
{
    for (int row = 0; row < Grid().Rows(); ++row)
        Mode().AddAbilityValue(EntryKey(row), ReadRow(row));
    // Recalculates once, after all rows are entered; OnDisable does likewise after removing them.
    Mode().UpdateAbilityValues();
}

void TG_S_ZengJiaYongHuNengLiJiNengZhi::OnDisable()
{
    for (int row = 0; row < Grid().Rows(); ++row)
        Mode().RemoveAbilityValue(EntryKey(row));
    Mode().UpdateAbilityValues();
}

Modes::Default::AbilityValue TG_S_ZengJiaYongHuNengLiJiNengZhi::ReadRow(int row) const
{
    return {GetP2DString(row, 0), GetP2DInt(row, 1), GetP2DFloat(row, 2)};
}

std::string TG_S_ZengJiaYongHuNengLiJiNengZhi::EntryKey(int row) const
{
    // The row number keeps entries apart even when two rows raise the same value of one spell: ID
    // 7 ends its keys in 7:0 and 7:1.
    return fmt::format("G_S_ZengJiaYongHuNengLiJiNengZhi:{0}:{1}", ID, row);
}

} // namespace Game::Trigger::Game
