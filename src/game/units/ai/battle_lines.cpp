/*
 * Answers whether a foe is near from a list of positions taken once a frame and sorted by x. A
 * query finds its slice by binary search and measures distances only there.
 */
#include "game/units/ai/battle_lines.h"

#include "engine/core/clock.h"
#include "game/mode/game_mode_default.h"
#include "game/units/fight_character_base.h"

#include <algorithm>

namespace Game::Character::AI {

bool BattleLines::IsAnyWithin(FightPowerType side, Vec3 point, float range)
{
    const std::vector<Stand>& stands = Engine::Shared<BattleLines>().StandsOf(side);
    // With x at 10 and a range of 3, only stands from 7 to 13 are looked at; a larger gap in x
    // alone already rules a fighter out.
    auto stand =
        std::ranges::partition_point(stands, [=](const Stand& other) { return other.Position.x < point.x - range; });
    for (; stand != stands.end() && stand->Position.x <= point.x + range; ++stand) {
        // The position is the one noted at the refill, but life is checked now, since a fighter
        // may have died later in the frame.
        if (glm::distance(stand->Position, point) < range && stand->Fighter && !stand->Fighter->IsKilled())
            return true;
    }
    return false;
}

const std::vector<BattleLines::Stand>& BattleLines::StandsOf(FightPowerType side)
{
    Line& line = _lines.at(static_cast<std::size_t>(side));
    // Stores the current frame while comparing the old one, so only the first question of a frame
    // about a side refills its list.
    if (std::exchange(line.Frame, Engine::Time::FrameCount()) != Engine::Time::FrameCount()) {
        line.Stands.clear();
        FightCharacterBase::Mode().ForEachFightByPowerType(side, [&](FightCharacterBase& fighter) {
            line.Stands.push_back({fighter.GetPosition(), fighter});
            return false;
        });
        std::ranges::sort(line.Stands, {}, [](const Stand& stand) { return stand.Position.x; });
    }
    return line.Stands;
}

} // namespace Game::Character::AI
