#pragma once

#include "engine/core/describe.h"

#include <map>
#include <string>

/// The pooled effects. Ability assets store these numbers.
namespace EffectTypes {

enum class Types {
    PutBuild_放置效果,     ///< dust where something is placed
    PutBuild_城墙放置效果, ///< the same along a wall
    Fight_文本弹出,        ///< pop-up text
    光球爆炸,              ///< bursting orb
    骷髅王召唤烟,          ///< the skeleton king's summoning smoke
    循环电流,              ///< crackling current
    循环雷击区域,          ///< lightning field
    雷击,                  ///< lightning bolt
    循环回血效果,          ///< healing glow
    火球爆炸,              ///< bursting fireball
    UIFrame_提示1,         ///< highlight around a control
};
DESCRIBE_ENUM(Types, PutBuild_放置效果, PutBuild_城墙放置效果, Fight_文本弹出, 光球爆炸, 骷髅王召唤烟, 循环电流,
              循环雷击区域, 雷击, 循环回血效果, 火球爆炸, UIFrame_提示1)

/// The address of each one's template.
const std::map<Types, std::string>& TypeMap();

} // namespace EffectTypes
