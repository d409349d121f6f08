/*
 * Plays many games at once, each in a forked process, and sums up what they report. A sweep maps
 * shared memory with one slot for each game and fills the slots with defaults before the first
 * fork. Each child writes only its own slot and exits, and the parent reads them after the last
 * child has ended. `PlayAll` does this for the lines of the table, and `PrintRecords` does it
 * again with its own kind of slot. Slots hold plain values only, since a pointer into a child's
 * heap would mean nothing to the parent.
 */
#include "sweep.h"

#include "config/keys.h"
#include "game.h"
#include "support/game/player/town.h"
#include "support/game/run_records.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Balance {
namespace {

using Setup = Playthrough::Setup;
using Ending = Playthrough::Ending;

/// What a game's process leaves in shared memory.
struct Result {
    // The defaults describe a game that never reported. A child that crashes leaves its slot
    // untouched, so its game counts as faulty.
    bool IsSound = false;
    Ending End = Ending::Stuck;
    int WavesBeaten = 0;
    int Stage = 0;
    int Sent = 0;
    int Fallen = 0;
    bool HasEconomy = false;
};

// Runs inside the child. A lost game is still sound; only logged errors or getting stuck make it
// faulty. The town is read while `game` is in scope.
Result PlayOne(const Setup& setup)
{
    namespace Keys = Manager::BuildKeys;
    Game game;
    const Playthrough::Outcome outcome = game.Play(setup);
    Result result{.IsSound = !game.HasLoggedErrors() && outcome.End != Ending::Stuck,
                  .End = outcome.End,
                  .WavesBeaten = outcome.WavesBeaten,
                  .Stage = Player::Town::Stage(),
                  .HasEconomy =
                      Player::Town::Count(Keys::FaMuYingDi) > 0 && Player::Town::Count(Keys::CaiShiChang) > 0};
    for (const Playthrough::Battle& battle : outcome.Battles) {
        result.Sent += battle.Soldiers;
        result.Fallen += battle.Fallen;
    }
    return result;
}

/// The results by country, and within that by seed.
std::vector<std::vector<Result>> PlayAll(Setup setup, const SweepOptions& options)
{
    const auto seeds = static_cast<std::size_t>(options.Seeds);
    // Slot i belongs to country i / seeds and to seed i % seeds + 1. With 5 seeds, slot 7 is the
    // second country's seed 3.
    const std::size_t games = options.Countries.size() * seeds;
    // `MAP_SHARED` lets the parent see what a child writes after the fork; ordinary memory would
    // be copied on the first write.
    void* memory = ::mmap(nullptr, games * sizeof(Result), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::runtime_error("cannot share memory with the games");
    const std::span shared(static_cast<Result*>(memory), games);
    // The mapping is raw memory, so the objects are constructed here, before a child can write to
    // them.
    std::ranges::uninitialized_fill(shared, Result());

    for (std::size_t i = 0; i < games; ++i) {
        // Once `Jobs` children are started, each further one waits for some child to end. With 4
        // jobs, the fifth game starts when one of the first four is done.
        if (i >= static_cast<std::size_t>(options.Jobs))
            ::wait(nullptr);
        setup.Country = options.Countries[i / seeds];
        setup.Seed = i % seeds + 1;
        // Text still in the buffers would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child < 0)
            throw std::runtime_error("cannot start a game");
        if (child == 0) {
            shared[i] = PlayOne(setup);
            // `_exit` flushes no buffers, so the game's own output is written here. It also skips
            // the exit handlers and static destructors that the child inherited.
            std::fflush(nullptr);
            ::_exit(0);
        }
    }
    // `wait` fails once no child is left. Until then some slots may be unfinished, so nothing
    // reads them before this loop ends.
    while (::wait(nullptr) > 0) {
    }

    // Copied out, because the mapping is gone when this returns.
    std::vector<std::vector<Result>> results(options.Countries.size());
    for (std::size_t i = 0; i < games; ++i)
        results[i / seeds].push_back(shared[i]);
    ::munmap(memory, games * sizeof(Result));
    return results;
}

/// Such as "4 won; 8 8 5 8 8; stage 3; 21 % fell". A faulty game is marked with "!".
std::string Summary(const std::vector<Result>& results)
{
    // Each number brings its own leading space, which is why the format below has none after
    // "won;".
    std::string waves;
    Result total;
    for (const Result& result : results) {
        waves += fmt::format(" {}{}", result.WavesBeaten, result.IsSound ? "" : "!");
        total.Stage = std::max(total.Stage, result.Stage);
        total.Sent += result.Sent;
        total.Fallen += result.Fallen;
    }
    // The share is of all soldiers in all the games, not a mean of the games' shares, and it is
    // rounded down: 43 fallen of 200 sent give 21. The `max` avoids dividing by zero when nobody
    // was sent. The highest stage is printed one higher than it is stored.
    return fmt::format("{} won;{}; stage {}; {} % fell", std::ranges::count(results, Ending::Won, &Result::End), waves,
                       total.Stage + 1, 100 * total.Fallen / std::max(total.Sent, 1));
}

/// What a game's process leaves in shared memory of the records it saved.
struct RecordCount {
    bool IsPlayed = false;
    int Weekly = 0;
    int InWeek = 0;
    int Refused = 0;
    // A fixed array, since the text of a `std::string` could lie in the child's heap. Longer text
    // is cut.
    std::array<char, 240> FirstRefusal{};
    /// The stocks that lay below zero at some moment, joined by spaces.
    std::array<char, 120> BelowZero{};
};

// Runs inside the child. `records` is tied to the game before it plays, and is read after the game
// has stopped.
RecordCount CountRecords(const Setup& setup)
{
    Game game;
    RunRecords records(game);
    const Playthrough::Outcome outcome = game.Play(setup);
    RecordCount count{.IsPlayed = outcome.End != Ending::Stuck,
                      .Weekly = records.Weekly,
                      .InWeek = records.InWeek,
                      .Refused = static_cast<int>(records.Refused.size())};
    // `format_to_n` writes no terminator. The limit of one less than the size leaves the last zero
    // of the array in place, so the text always ends.
    fmt::format_to_n(count.BelowZero.data(), count.BelowZero.size() - 1, "{}", fmt::join(records.EverBelowZero(), " "));
    if (!records.Refused.empty()) {
        const RunRecords::Taken& first = records.Refused.front();
        fmt::format_to_n(count.FirstRefusal.data(), count.FirstRefusal.size() - 1, "{}: {}", first.Moment,
                         first.Refusal);
    }
    return count;
}

} // namespace

bool PrintRecords(const SweepOptions& options)
{
    // Five levels, with and without research, for each country and seed: one country with 5 seeds
    // makes 50 games. The position here is also the slot in shared memory.
    std::vector<Setup> setups;
    for (const char* level : {"D1", "D2", "D3", "D4", "D5"}) {
        for (const bool isResearched : {false, true}) {
            for (const std::string& country : options.Countries) {
                for (int i = 0; i < options.Seeds; ++i)
                    setups.push_back({.Country = country,
                                      .Level = level,
                                      .Seed = static_cast<std::uint64_t>(options.FirstSeed) + i,
                                      .IsResearched = isResearched});
            }
        }
    }
    // The same steps as in `PlayAll`, with the same reasons for their order.
    void* memory =
        ::mmap(nullptr, setups.size() * sizeof(RecordCount), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::runtime_error("cannot share memory with the games");
    const std::span shared(static_cast<RecordCount*>(memory), setups.size());
    std::ranges::uninitialized_fill(shared, RecordCount());
    for (std::size_t i = 0; i < setups.size(); ++i) {
        if (i >= static_cast<std::size_t>(options.Jobs))
            ::wait(nullptr);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child < 0)
            throw std::runtime_error("cannot start a game");
        if (child == 0) {
            shared[i] = CountRecords(setups[i]);
            std::fflush(nullptr);
            ::_exit(0);
        }
    }
    while (::wait(nullptr) > 0) {
    }

    RecordCount total;
    int games = 0;
    int refusing = 0;
    int belowZero = 0;
    for (std::size_t i = 0; i < setups.size(); ++i) {
        const RecordCount& count = shared[i];
        games += count.IsPlayed ? 1 : 0;
        total.Weekly += count.Weekly;
        total.InWeek += count.InWeek;
        total.Refused += count.Refused;
        // The array starts out as zeros, so a zero in front means that no stock was named.
        if (count.BelowZero[0] != '\0') {
            ++belowZero;
            fmt::print("{} {}{} seed {}: below zero {}\n", setups[i].Country, setups[i].Level,
                       setups[i].IsResearched ? " researched" : "", setups[i].Seed, count.BelowZero.data());
        }
        if (count.Refused > 0) {
            ++refusing;
            fmt::print("{} {}{} seed {}: {} refused, first {}\n", setups[i].Country, setups[i].Level,
                       setups[i].IsResearched ? " researched" : "", setups[i].Seed, count.Refused,
                       count.FirstRefusal.data());
        }
    }
    // The last seed is included: 5 seeds from 101 on are "101 to 105".
    fmt::print(
        "{} games ({} played to an end) of seeds {} to {}, {} records as each week began and {} within the week; "
        "{} refused, from {} games; {} games took a stock below zero\n",
        setups.size(), games, options.FirstSeed, options.FirstSeed + options.Seeds - 1, total.Weekly, total.InWeek,
        total.Refused, refusing, belowZero);
    ::munmap(memory, setups.size() * sizeof(RecordCount));
    return total.Refused == 0 && belowZero == 0;
}

void PrintSweepHeader(const SweepOptions& options)
{
    // Opens the separator line with the column of games; the loop adds one more column for each
    // country.
    fmt::print("| game | {} |\n|---|", fmt::join(options.Countries, " | "));
    for (std::size_t i = 0; i < options.Countries.size(); ++i)
        fmt::print("---|");
    fmt::print("\n");
}

bool PrintSweep(const Setup& setup, const SweepOptions& options)
{
    std::string line =
        "| " + setup.Level + (setup.IsResearched ? ", all research" : "") + (setup.IsIdle ? ", idle" : "");
    bool isSound = true;
    // The results come in the order of `options.Countries`, so each cell falls under its country's
    // heading.
    for (const std::vector<Result>& results : PlayAll(setup, options)) {
        line += " | " + Summary(results);
        isSound &= std::ranges::all_of(results, &Result::IsSound);
    }
    fmt::print("{} |\n", line);
    return isSound;
}

bool PrintStarts(const SweepOptions& options)
{
    std::string line = "| D1, first wave";
    bool areAllGood = true;
    // Stops each game after one wave, so a result tells only of the start.
    for (const std::vector<Result>& results : PlayAll({.MaxWaves = 1}, options)) {
        std::vector<std::size_t> badSeeds;
        for (std::size_t i = 0; i < results.size(); ++i) {
            // A start is good only when the game was sound, the first wave was beaten and both
            // buildings that `HasEconomy` asks for stand.
            if (!results[i].IsSound || results[i].WavesBeaten < 1 || !results[i].HasEconomy)
                badSeeds.push_back(i + 1);
        }
        // Prints such as "98 of 100 held (not 4, 17)". The numbers are seeds, which `PlayAll`
        // counts from 1, hence the `i + 1` above.
        line += fmt::format(" | {} of {} held", results.size() - badSeeds.size(), results.size());
        if (!badSeeds.empty())
            line += fmt::format(" (not {})", fmt::join(badSeeds, ", "));
        areAllGood &= badSeeds.empty();
    }
    fmt::print("{} |\n", line);
    return areAllGood;
}

} // namespace Balance
