/*
 * Turns a weapon's text arguments into numbers once, at construction, and lends them to the
 * fighter from OnStart to OnEnd. OnStart adds the row of the bound equipment, applies an effect
 * for each attribute through Lend and grants the basic attack. Lend keeps the applied effects in
 * Specs, which is how OnEnd knows what to take back.
 */
#include "game/units/weapons/weapon_base.h"

#include "config/config_manager.h"
#include "config/tables.h"
#include "engine/core/number_text.h"
#include "game/units/fight_character_default.h"
#include "game/units/look/spine_component.h"
#include "game/units/release/ability_release_component.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/gas_tools.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect_spec.h"

using Manager::GameTables;

namespace Game::Character::Equips {

WeaponBase::WeaponBase(FightCharacterDefault& fight, const cfg::Bean::WeaponSpec& spec, const cfg::StringMap* extra)
    : Fight(fight), _mergedArgs(spec.Args)
{
    // These go in after the row's own arguments and before CacheParams reads them: a row with
    // Attack 10 and an extra Attack 12 gives 12.
    if (extra) {
        for (const auto& [key, value] : *extra)
            _mergedArgs.Set(key, value);
    }
    // The range is worked out from the fields that CacheParams fills, so the order matters.
    CacheParams();
    UpdateRangeValue();
}

void WeaponBase::CacheParams()
{
    _attackRange = ParseFloat("AttackRange", 0);
    _attackRangeRatio = ParseFloat("AttackRangeRatio", 1);
    _attack = ParseFloat("Attack", 0);
    _blood = ParseFloat("Blood", 0);
    _aSpeed = ParseFloat("ASpeed", 0);
    _attackRatio = ParseFloat("AttackRatio", 1);
    if (const std::string* type = _mergedArgs.Find("ABind"))
        _aBind = Engine::TryParseInt(*type);
    if (const std::string* key = _mergedArgs.Find("ASetBind"))
        _aSetBindKey = *key;
}

// A missing key and an unreadable text both give the fallback. Amounts therefore fall back to 0
// and ratios to 1, which leave the sums and products unchanged.
float WeaponBase::ParseFloat(std::string_view key, float fallback) const
{
    const std::string* text = _mergedArgs.Find(key);
    return text ? Engine::TryParseFloat(*text).value_or(fallback) : fallback;
}

void WeaponBase::UpdateRangeValue()
{
    const auto key = GetBindEquipKey();
    const float equipRange = key ? GameTables().TBEquipAttributeInfo[*key].AttackRange : 0;
    // The ratio scales the equipment's range too: (2 + 3) * 1.5 gives 7.5. The fighter's own range
    // is added later, unscaled.
    WeaponAttackRange = (_attackRange + equipRange) * _attackRangeRatio;
}

// The bonus is in percent and is added to the ratio, not multiplied with it: 20 turns a ratio of
// 1.5 into 1.7.
void WeaponBase::AddPokeBonus()
{
    if (const float bonus = Fight.Attribute->FWeaponChuoAttackRatio.CurrentValue(); bonus > 0)
        _attackRatio += bonus / 100;
}

float WeaponBase::GetFAttackRange() const
{
    return (Fight.Attribute ? Fight.Attribute->FSelfAttackRange.CurrentValue() : 0) + WeaponAttackRange;
}

// A key set in the arguments wins over the equipment that the fighter has for the bound type.
std::optional<std::string> WeaponBase::GetBindEquipKey() const
{
    if (!_aSetBindKey.empty())
        return _aSetBindKey;
    return _aBind ? Fight.GetTypeEquip(*_aBind) : std::nullopt;
}

void WeaponBase::OnStart()
{
    float attack = _attack;
    float blood = _blood;
    float speed = _aSpeed;
    if (const auto key = GetBindEquipKey()) {
        const auto& item = GameTables().TBEquipAttributeInfo[*key];
        attack += item.Attack;
        blood += item.Blood;
        speed += item.ASpeed;
        Dress(*key);
    }

    // The ratio applies to the sum of weapon and equipment: (10 + 5) * 1.2 lends 18.
    if (attack * _attackRatio != 0)
        Lend("FAttack", attack * _attackRatio);
    if (blood != 0)
        Lend("FBloodMax", blood);
    if (speed != 0)
        Lend("FASpeed", speed);
    // The bound equipment may differ from the one at construction, and GetFAttackRange reads the
    // result in the next line.
    UpdateRangeValue();
    Lend("FAttackRangeValue", GetFAttackRange());

    Fight.CAbilityRelease().AddAbility(GameTables().TBAbilityInfo[BasicAttack()]);
}

void WeaponBase::OnEnd()
{
    // Specs is emptied before the first removal, so a second OnEnd finds no effects to take back.
    for (const GAS::Runtime::EffectSpecRef spec : std::exchange(Specs, {})) {
        if (spec)
            spec->RemoveSelf();
    }
    Fight.CAbilityRelease().RemoveAbility(GameTables().TBAbilityInfo[BasicAttack()]);
}

void WeaponBase::Dress(const std::string& equipKey) const
{
    const auto& row = GameTables().TBEquipDressInfo[equipKey];
    // Slots and pictures pair up by index, so a row with unequal lists is left out as a whole.
    if (!row.IsWeaponWear || row.Slot.size() != row.Dress.size())
        return;
    for (std::size_t i = 0; i < row.Slot.size(); ++i) {
        if (IsDress(row.Slot[i]))
            Fight.CSpine()->SwitchSlotsImage(row.Slot[i], row.Dress[i]);
    }
}

void WeaponBase::Lend(std::string_view attribute, float amount)
{
    Specs.push_back(Fight.ASC->ApplyGameplayEffectToSelf(::Tools::GasTools::GetFightEffectCustom(attribute, amount)));
}

} // namespace Game::Character::Equips
