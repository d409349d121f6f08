#pragma once

#include "gas/runtime/fwd.h"
#include "gas/runtime/tags/gameplay_tag.h"

/// The three ways in which a hit is dealt. Each rolls the target's dodge, lowers its health by at least 1, notes the
/// attacker on its blackboards and raises the damage message. Each answers the damage dealt, 0 when dodged.
/// Listeners run inside the call: afterwards either side may be dead or gone.
namespace Tools::FightUtility {

using GAS::Runtime::AbilitySystemComponent;
using GAS::Runtime::TagSpan;

/// `damage` is the hit's share of the attacker's attack, in percent.
float OnNormalDamage(AbilitySystemComponent& source, AbilitySystemComponent& target, float damage, TagSpan attackTags);
/// The skill's own attack with a bonus in percent; the source needs no fight attributes.
float OnUserSkillDamage(AbilitySystemComponent& source, AbilitySystemComponent& target, float attack, float pct,
                        TagSpan attackTags);
/// Reduced by mitigation only.
float OnBaseDamage(AbilitySystemComponent& source, AbilitySystemComponent& target, float baseDamage,
                   TagSpan attackTags);

} // namespace Tools::FightUtility
