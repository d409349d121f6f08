#pragma once

#include "engine/core/handle.h"
#include "game/mode/fwd.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The entries of the default mode's registries.
namespace Game::Modes::Default {

/// The two neighbourhoods of a tile: its four sides, and all eight tiles around it.
namespace Adjacency {
inline constexpr std::string_view Cross = "Cross";
inline constexpr std::string_view Square = "Square";
} // namespace Adjacency

/// One placement rule for a building.
struct PlaceInfo {
    std::string Build;
    /// An `Adjacency`; a rule of any other kind has no effect.
    std::string Adjacent;
    std::vector<std::string> Targets;
};

/// All that one building asks of its neighbours: any one group, with every key in it.
struct PlaceAllInfo {
    using Group = std::vector<std::string>;

    std::vector<Group> Cross;
    std::vector<Group> Square;
    /// `Cross`, then `Square`. Empty when the building may stand anywhere.
    std::vector<Group> All;

    bool IsExist(std::string_view key) const;
    bool IsSquareExist(std::string_view key) const;
    /// Whether the key counts on a side tile, as those of `Square` groups do too.
    bool IsCrossExist(std::string_view key) const;
};

/// An amount added to one of the values of a player's ability.
struct AbilityValue {
    std::string Ability;
    int Index = 0;
    float Value = 0;
};

/// One trade slot of a post station (YiZhan), shared by the station, the mode and the trade screen.
struct YiZhanInfo {
    /// Staffed and paid for in this period.
    bool IsActivate = false;
    Handle<GBuildBlockBuilder> Build;
    /// The kind of trade: 0 none, 1 selling, 2 buying.
    int IndexState = 0;
    /// The row among those of that kind.
    int Index = 0;
};

using YiZhanInfoRef = std::shared_ptr<YiZhanInfo>;

} // namespace Game::Modes::Default
