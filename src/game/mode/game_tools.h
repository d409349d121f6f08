#pragma once

#include "config/beans.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "game/mode/fwd.h"

namespace GAS {
struct GFightAttribute;
}

/// Small rules that many parts of the game share.
namespace GameTools {

using Resources = std::vector<cfg::Common::KeyValueInt>;

/// Seconds of game time in a week.
inline constexpr int WeeklyTime = 60;

/// The number of the week, from 1.
int TimeToWeekly(float seconds);
float TimeToWeeklyFloat(float seconds);
/// What `value` every `seconds` comes to in a week.
int CoverWeeklyValue(int value, float seconds);

/// A new building of the row, not placed yet; null when the row's template and script yield no building component.
GBuildBlockAchieve* ToGBuildBlockAchieve(const cfg::data::Build& build, SceneObject* parent = nullptr);
/// A copy of the template at an address. Throws `DataError` when there is none.
SceneObject& Instantiate(std::string_view address, SceneObject* parent = nullptr);

/// What the building costs the country of the running game.
const Resources& GetCost(const cfg::data::Build& build);
/// Whether the running game has the building's cost in stock; outside a game, whether it costs nothing.
bool IsAmpleResource(const cfg::data::Build& build);
/// `ratio` percent of each amount, rounded down.
Resources Ratio(const Resources& resources, float ratio);
/// Adds them to the run at once, and shows a tip for each, half a second apart.
void AddResourceInTips(const Resources& resources, Vec3 position);

/// One condition of a technology, such as {"Tech", key} or {"Stage", "3"}.
struct TechUnlock {
    std::string Kind;
    std::string Value;

    bool operator==(const TechUnlock&) const = default;
};
/// The alternatives that open a technology, each a group of conditions that must all hold.
std::vector<std::vector<TechUnlock>> GetTechUnlocks(const cfg::data::Techs& tech);

constexpr bool IsMask(Engine::LayerMask mask, int bit)
{
    return ((mask >> (bit & 31)) & 1U) != 0;
}
/// The layers of those kinds of unit on one side, or of all its units.
Engine::LayerMask ToMask(const std::vector<FightMaskType>& kinds, FightPowerType side);
Engine::LayerMask ToMask(FightPowerType side);

/// A new enemy, as strong as the current wave makes it; it is in no camp yet.
FightCharacterDefault& EnemyGenerate(GameModeDefault& mode, const cfg::data::Enemy& enemy);
/// An enemy's numbers with those of its role and its equipment added.
GAS::GFightAttribute GetAttributeInfo(const cfg::data::Enemy& enemy);

/// Shows a toast, unless the running game is only the backdrop of the menu.
void Toast(const std::string& text);

/// Tells the player when a wave comes and what is in it. The number and the time are the row's unless given.
void OpenLevelMessageBox(const cfg::data::Levels& level, std::optional<int> wave = {}, std::optional<int> showTime = {},
                         std::optional<int> endlessRound = {});

} // namespace GameTools
