#pragma once

#include <optional>
#include <string>

namespace Game::Save {

struct GameModeDefaultSaveData;

/// What a running game can write into each member of its record. A record that holds anything else was not written
/// by a game, and played as it stands it would be a town without people, lost at once with all of its saves, a wave
/// that never comes, or a clock that no longer moves; a continued run is refused instead. Values that are odd but
/// that a game can reach stand, and so do those of older records.
namespace RunRanges {

/// The first member that lies outside what a game writes, for the log; none when every member lies within.
/// `stageCount` is the number of the board's stages.
std::optional<std::string> FindImpossible(const GameModeDefaultSaveData& record, int stageCount);

} // namespace RunRanges
} // namespace Game::Save
