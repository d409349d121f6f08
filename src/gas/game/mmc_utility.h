#pragma once

#include "gas/runtime/fwd.h"
#include "gas/runtime/tags/gameplay_tag.h"

/// The formulas of combat. Bonuses, mitigation and chances are in percent; damage is rounded down.
namespace Tools::MMCUtility {

using GAS::Runtime::AbilitySystemComponent;

/// Rolls whether the target dodges an attack of that kind.
bool MMC_Dodge(const AbilitySystemComponent& source, const AbilitySystemComponent& target,
               GAS::Runtime::TagSpan attackTags);
float MMC_NormalDamage(const AbilitySystemComponent& source, const AbilitySystemComponent& target, float damageDealt);
float MMC_NormalDamage(float sAttack, float sAttackPct, float tMitigation, float damageDealt);
float MMC_SkillDamage(float attack, float pct, float tMitigation);
float MMC_BaseDamage(float baseDamage, float tMitigation);
float MMC_MoveSpeedValue(const AbilitySystemComponent& target);
float MitigationOf(const AbilitySystemComponent& target);

} // namespace Tools::MMCUtility
