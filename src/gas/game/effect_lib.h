#pragma once

#include "engine/core/describe.h"
#include "engine/core/slot_map.h"

#include <string>

/// The game's named effects.
namespace GAS::GEffectLib {

enum class GEffectEnum {
    GE_角色推进Buff,       ///< advancing buff
    GE_扣除血量,           ///< damage
    GE_角色死亡,           ///< death of a fighter
    GE_城墙死亡,           ///< destruction of the wall
    GE_角色重叠,           ///< overlap allowed
    GE_角色无敌,           ///< invincibility
    GE_步兵持盾效果,       ///< infantry shield
    GE_步兵持盾效果_大盾,  ///< infantry shield, big-shield level 1
    GE_步兵持盾效果_大盾2, ///< level 2
    GE_步兵持盾效果_大盾3, ///< level 3
    GE_提升基础移速,       ///< base move-speed raise
    GE_科技_羽箭,          ///< feathered arrows, level 1
    GE_科技_羽箭2,         ///< feathered arrows, level 2
    GE_科技_羽箭3,         ///< feathered arrows, level 3
    GE_科技_长柄武器,      ///< polearms, level 1
    GE_科技_长柄武器2,     ///< polearms, level 2
    GE_科技_长柄武器3,     ///< polearms, level 3
    GE_科技_大盾,          ///< big shields, level 1
    GE_科技_大盾2,         ///< big shields, level 2
    GE_科技_大盾3,         ///< big shields, level 3
    GE_科技_铁箭,          ///< iron arrows, level 1
    GE_科技_铁箭2,         ///< iron arrows, level 2
    GE_科技_铁箭3,         ///< iron arrows, level 3
    GE_科技_局外_格挡,     ///< block buff from out-of-game research
    GE_雷击_击中效果,      ///< lightning hit
    GE_治疗_治疗效果,      ///< heal over time
    GE_科技_控马术,        ///< horsemanship, level 1
    GE_科技_控马术2,       ///< horsemanship, level 2
    GE_科技_控马术3,       ///< horsemanship, level 3
    GE_回复血量,           ///< hit-point restore
};
DESCRIBE_ENUM(GEffectEnum, GE_角色推进Buff, GE_扣除血量, GE_角色死亡, GE_城墙死亡, GE_角色重叠, GE_角色无敌,
              GE_步兵持盾效果, GE_步兵持盾效果_大盾, GE_步兵持盾效果_大盾2, GE_步兵持盾效果_大盾3, GE_提升基础移速,
              GE_科技_羽箭, GE_科技_羽箭2, GE_科技_羽箭3, GE_科技_长柄武器, GE_科技_长柄武器2, GE_科技_长柄武器3,
              GE_科技_大盾, GE_科技_大盾2, GE_科技_大盾3, GE_科技_铁箭, GE_科技_铁箭2, GE_科技_铁箭3, GE_科技_局外_格挡,
              GE_雷击_击中效果, GE_治疗_治疗效果, GE_科技_控马术, GE_科技_控马术2, GE_科技_控马术3, GE_回复血量)

/// The address of each effect's asset.
const SlotMap<GEffectEnum, std::string>& Names();

} // namespace GAS::GEffectLib

namespace GAS {
using GEffectLib::GEffectEnum;
}
