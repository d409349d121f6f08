#pragma once

#include "engine/core/describe.h"
#include "engine/scene/layers.h"

#include <span>

/// The side that a fighter is on.
enum class FightPowerType { Player = 0, Enemy = 1 };
DESCRIBE_ENUM(FightPowerType, Player, Enemy)

/// A fighter's arm of service.
enum class FightArmType {
    步兵 = 1,    ///< infantry
    弓兵 = 2,    ///< archers
    骑兵 = 3,    ///< cavalry
    弓骑兵 = 4,  ///< mounted archers
    精英怪 = 11, ///< elite monsters
    Boss = 12,
    城墙 = 101, ///< the city wall
};
DESCRIBE_ENUM(FightArmType, 步兵, 弓兵, 骑兵, 弓骑兵, 精英怪, Boss, 城墙)

/// The same kinds in pinyin, as layer names spell them.
enum class FightMaskType { BuBing, GongBing, QiBing, JingYingGuai, Boss, ChengQiang, GongQiBing };
DESCRIBE_ENUM(FightMaskType, BuBing, GongBing, QiBing, JingYingGuai, Boss, ChengQiang, GongQiBing)

/// The physics layers of fighters: one for each side and kind, such as "EnemyBuBing".
namespace FightLayers {

/// Names the layers and sets which of them collide.
void Define();

constexpr FightPowerType FoeOf(FightPowerType power)
{
    return power == FightPowerType::Player ? FightPowerType::Enemy : FightPowerType::Player;
}

/// An unknown arm counts as infantry.
FightMaskType KindOf(FightArmType arm);

/// -1 when there is no such layer; the masks pass over those.
int IndexOf(FightPowerType power, FightMaskType kind);
Engine::LayerMask MaskOf(FightPowerType power, std::span<const FightMaskType> kinds);
/// All the layers of a side.
Engine::LayerMask MaskOf(FightPowerType power);

} // namespace FightLayers
