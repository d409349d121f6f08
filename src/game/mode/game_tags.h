#pragma once

#include "engine/core/describe.h"

namespace Game::Modes::Default {

/// The game tags that techs and research set and that rules test. A tag's text is its name here.
enum class GTigsEnum {
    援军启用, ///< allies come during fights
    援军Lv1,
    援军Lv2,
    援军Lv3,
    紧急援助,  ///< emergency aid
    射手游击,  ///< skirmishing archers
    稻草人,    ///< scarecrow
    适应武器,  ///< adaptable weapons
    雇佣兵Lv1, ///< mercenaries
    雇佣兵Lv2,
    雇佣兵Lv3,
    瞭望塔,    ///< watchtower
    加厚城墙1, ///< thicker walls
    加厚城墙2,
    加厚城墙3,
    自动维修, ///< smashed buildings are rebuilt
};
DESCRIBE_ENUM(GTigsEnum, 援军启用, 援军Lv1, 援军Lv2, 援军Lv3, 紧急援助, 射手游击, 稻草人, 适应武器, 雇佣兵Lv1,
              雇佣兵Lv2, 雇佣兵Lv3, 瞭望塔, 加厚城墙1, 加厚城墙2, 加厚城墙3, 自动维修)

} // namespace Game::Modes::Default

using Game::Modes::Default::GTigsEnum;
