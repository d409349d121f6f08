/*
 * Computes dodge rolls, damage and movement speed from fight attributes. The overloads that take
 * components read current attribute values and pass plain numbers on, so the arithmetic also works
 * on numbers gathered earlier. Raised and Mitigated turn percentages into factors for the damage
 * formulas.
 */
#include "gas/game/mmc_utility.h"

#include "engine/core/random.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/ability_system_component.h"

namespace Tools::MMCUtility {

using namespace GAS::Runtime;

namespace {

// Throws for a component without the fight set, so the formulas may use the reference untested.
const AS_GFightAttribute& FightAttributes(const AbilitySystemComponent& asc)
{
    const auto attributes = asc.AttrSet<AS_GFightAttribute>();
    if (!attributes)
        throw Engine::InvalidOperationError("The component has no fight attributes.");
    return *attributes;
}

float Raised(float pct)
{
    // A bonus of 25 gives the factor 1.25.
    return (pct + 100) / 100;
}

float Mitigated(float mitigation)
{
    // A mitigation of 30 leaves 0.7 of the damage, and 100 leaves none.
    return (100 - mitigation) / 100;
}

} // namespace

bool MMC_Dodge(const AbilitySystemComponent&, const AbilitySystemComponent& target, TagSpan attackTags)
{
    const AS_GFightAttribute& attributes = FightAttributes(target);
    // Chances add up: 10 in general and 5 against ranged attacks make 15. An attack with both tags
    // gets both extras.
    float chance = attributes.FDodge.CurrentValue();
    if (TagHelper::IsTagInList(GTagLib::Fight_攻击类型_远程攻击(), attackTags))
        chance += attributes.FDodgeRemote.CurrentValue();
    if (TagHelper::IsTagInList(GTagLib::Fight_攻击类型_近战攻击(), attackTags))
        chance += attributes.FDodgeMelee.CurrentValue();
    return Engine::Random::Range(0.0f, 100.0f) < chance;
}

float MMC_NormalDamage(const AbilitySystemComponent& source, const AbilitySystemComponent& target, float damageDealt)
{
    const AS_GFightAttribute& attacker = FightAttributes(source);
    return MMC_NormalDamage(attacker.FAttack.CurrentValue(), attacker.FAttackPct.CurrentValue(), MitigationOf(target),
                            damageDealt);
}

float MMC_NormalDamage(float sAttack, float sAttackPct, float tMitigation, float damageDealt)
{
    const float attack = sAttack * Raised(sAttackPct);
    // Attack 200 with a 50 percent bonus is 300; dealing 50 percent against a mitigation of 25
    // gives 112.5, so 112.
    return std::floor(damageDealt / 100 * attack * Mitigated(tMitigation));
}

float MMC_SkillDamage(float attack, float pct, float tMitigation)
{
    return std::floor(Raised(pct) * attack * Mitigated(tMitigation));
}

float MMC_BaseDamage(float baseDamage, float tMitigation)
{
    return std::floor(Mitigated(tMitigation) * baseDamage);
}

float MMC_MoveSpeedValue(const AbilitySystemComponent& target)
{
    const AS_GFightAttribute& attributes = FightAttributes(target);
    // Speed 4 with 50 percent gives 6, and the result is not rounded.
    return attributes.FMoveSpeed.CurrentValue() * (attributes.FMoveSpeedPct.CurrentValue() / 100 + 1);
}

float MitigationOf(const AbilitySystemComponent& target)
{
    return FightAttributes(target).FMitigation.CurrentValue();
}

} // namespace Tools::MMCUtility
