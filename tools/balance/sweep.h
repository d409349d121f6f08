#pragma once

#include "support/game/playthrough.h"

namespace Balance {

struct SweepOptions {
    std::vector<std::string> Countries;
    int Seeds = 5;
    /// The seed of the first game of the sweep of records; the others follow it.
    int FirstSeed = 1;
    int Jobs = 4;
};

/// Plays `setup` with each country on each seed, every game in a process of its own, and prints a line of a Markdown
/// table. Answers false when a game crashed, logged an error or got stuck.
bool PrintSweep(const Playthrough::Setup& setup, const SweepOptions& options);
void PrintSweepHeader(const SweepOptions& options);

/// Plays every level with and without research, each country on each seed from the first on, and prints how many
/// records the games saved as each week began and within the week, and how many of them continuing a run refuses, with
/// the first refusals and the stocks that each game took below zero. Answers false when it refused any, or a game took
/// a stock below zero.
bool PrintRecords(const SweepOptions& options);

/// Plays each new game up to its first wave, and prints how many towns had a working economy and an army by then.
bool PrintStarts(const SweepOptions& options);

} // namespace Balance
