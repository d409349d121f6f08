#pragma once

#include "engine/core/slot_map.h"
#include "gas/runtime/tags/gameplay_tag.h"

/// The game's tags, each named by its dotted name with underscores for the points.
namespace GAS::Runtime::GTagLib {

const GameplayTag& Fight();
const GameplayTag& Fight_允许重叠();          ///< may overlap others
const GameplayTag& Fight_攻击类型();          ///< attack kinds
const GameplayTag& Fight_攻击类型_技能攻击(); ///< skill attack
const GameplayTag& Fight_攻击类型_近战攻击(); ///< melee attack
const GameplayTag& Fight_攻击类型_远程攻击(); ///< ranged attack
const GameplayTag& Fight_禁止切换武器();      ///< may not switch weapons
const GameplayTag& Fight_禁止攻击();          ///< may not attack
const GameplayTag& Fight_禁止释放技能();      ///< may not release skills or attacks
const GameplayTag& Fight_禁止锁定();          ///< may not be targeted
const GameplayTag& Fight_行为();              ///< behaviours
const GameplayTag& Fight_行为_持盾();         ///< holding a shield
const GameplayTag& Fight_行为_推进();         ///< advancing in formation
const GameplayTag& Kill();                    ///< killed
const GameplayTag& 标签();                    ///< unit labels
const GameplayTag& 标签_大盾();               ///< big shield, level 1
const GameplayTag& 标签_大盾2();              ///< big shield, level 2
const GameplayTag& 标签_大盾3();              ///< big shield, level 3
const GameplayTag& 标签_援军();               ///< allied reinforcement
const GameplayTag& 标签_铁皮罐头();           ///< ironclad: a charge that nobody blocks
const GameplayTag& 标签_骑枪冲刺();           ///< lance charge, level 1
const GameplayTag& 标签_骑枪冲刺2();          ///< lance charge, level 2
const GameplayTag& 标签_骑枪冲刺3();          ///< lance charge, level 3
const GameplayTag& 禁止移动();                ///< may not move
const GameplayTag& 释放();                    ///< release kinds
const GameplayTag& 释放_主动();               ///< an active skill is running
const GameplayTag& 释放_普攻();               ///< a basic attack is running
const GameplayTag& 释放_被动();               ///< a passive skill is running

/// Every tag above by its dotted name.
const SlotMap<std::string, GameplayTag>& TagMap();

} // namespace GAS::Runtime::GTagLib
