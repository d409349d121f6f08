#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/units/fight_types.h"

#include <vector>

class FightCharacterBase;

namespace Game::Character::AI {

/// Where the fighters of each side stand in this frame, in the order of x. Nearly every fighter asks each frame whether
/// a foe is near; without this, each of them would look at every foe.
class BattleLines {
public:
    /// Whether a living fighter of that side is closer to the point than `range`.
    static bool IsAnyWithin(FightPowerType side, Vec3 point, float range);

private:
    struct Stand {
        Vec3 Position;
        LifeHandle<FightCharacterBase> Fighter;
    };

    struct Line {
        std::int64_t Frame = -1;
        std::vector<Stand> Stands;
    };

    const std::vector<Stand>& StandsOf(FightPowerType side);

    std::array<Line, 2> _lines;
};

} // namespace Game::Character::AI
