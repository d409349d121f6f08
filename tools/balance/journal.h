#pragma once

#include "support/game/playthrough.h"

namespace Balance {

/// Plays one game and prints the town before each wave, then the fights and the board. With a `record` it also saves
/// the game as it ends into that file, and with a `trace` the game as each week begins and as it ends.
void PrintJournal(const Playthrough::Setup& setup, const std::string& record, const std::string& trace);

} // namespace Balance
