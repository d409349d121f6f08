// Measures the game's balance by letting the scripted player play it. See docs/content.md.

#include "engine/assets/asset.h"
#include "engine/storage/files.h"
#include "game/mode/country_helper.h"
#include "journal.h"
#include "sweep.h"
#include "trace.h"

#include <CLI/CLI.hpp>

namespace {

using Setup = Playthrough::Setup;

// Used for the line of starts in the whole table, which takes no notice of `--seeds`.
constexpr int StartSeeds = 100;

// Prints all rows and then the starts, and answers whether all of them were sound. `&=` does not
// short-circuit, so a faulty row still lets the later ones play.
bool PrintWholeTable(Balance::SweepOptions options)
{
    // The fields left out keep the defaults of `Setup`; the country and the seed are set for each
    // game by the sweep.
    const Setup rows[] = {
        {.Level = "D1", .IsIdle = true},
        {.Level = "D1"},
        {.Level = "D2"},
        {.Level = "D3"},
        {.Level = "D4"},
        {.Level = "D4", .IsResearched = true},
        {.Level = "D5", .IsResearched = true},
    };
    bool isSound = true;
    for (const Setup& row : rows)
        isSound &= Balance::PrintSweep(row, options);
    // `options` came by value, so the caller's number of seeds stays as it was. `PrintStarts`
    // stands first in the `&&` below, so that it plays even after a faulty row.
    options.Seeds = StartSeeds;
    return Balance::PrintStarts(options) && isSound;
}

} // namespace

int main(int argc, char** argv)
{
    // Serves both as the default choice and as the list of names that `--country` accepts.
    const std::vector<std::string> countries(CountryHelper::AllCountries.begin(), CountryHelper::AllCountries.end());
    Balance::SweepOptions options{.Countries = countries};
    Setup setup;
    std::string record;
    std::string trace;
    std::array<std::string, 2> traces;

    CLI::App app("Plays the game with the scripted player. Without a command it prints the whole table of results.");
    // Hands options that a command does not know to the app, so that `row D3 --seeds 20` works.
    // Commands inherit this when they are added, so it has to come before them.
    app.fallthrough();
    app.add_option("--country", options.Countries, "Only these countries")->check(CLI::IsMember(countries));
    app.add_option("--seeds", options.Seeds, "Games for each country")->check(CLI::PositiveNumber);
    app.add_option("--jobs", options.Jobs, "Games at a time")->check(CLI::PositiveNumber);

    CLI::App* row = app.add_subcommand("row", "One row of the table");
    CLI::App* game = app.add_subcommand("game", "One game of the first country, wave by wave");
    CLI::App* starts = app.add_subcommand("starts", "New games up to their first wave");
    CLI::App* records = app.add_subcommand("records", "Whether continuing takes every record that games save");
    records->add_option("--first-seed", options.FirstSeed, "Begin the seeds here, such as past those that tests use")
        ->check(CLI::NonNegativeNumber);
    for (CLI::App* command : {row, game}) {
        command->add_option("level", setup.Level)->required()->check(CLI::IsMember({"D1", "D2", "D3", "D4", "D5"}));
        command->add_flag("--research", setup.IsResearched, "With the whole research tree");
        command->add_flag("--idle", setup.IsIdle, "Build nothing");
        command->add_option("--waves", setup.MaxWaves, "Stop after this many waves");
    }
    game->add_option("--seed", setup.Seed);
    game->add_option("--seconds", setup.MaxSeconds, "Stop after this much play");
    game->add_option("--record", record, "Save the game into this file when it stops");
    game->add_option("--trace", trace, "Save the game into this file as each week begins, and when it stops");
    CLI::App* compare = app.add_subcommand("compare", "Where two traces of the same game part");
    compare->add_option("traces", traces)->required()->check(CLI::ExistingFile);
    // Returns from `main` on a bad argument and also after `--help`, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        // Comes before the check for content, because comparing two files plays no game. Traces
        // that differ give exit code 1.
        if (*compare)
            return Balance::CompareTraces(traces[0], traces[1]) ? 0 : 1;
        // The games load the content compiled beside this program, as the tests do.
        if (const auto content = Engine::Files::ExecutableFolder() / "content";
            !std::filesystem::is_directory(content / Engine::AssetRoot))
            throw std::runtime_error("there is no compiled content in " + content.string() +
                                     "; build it with scripts/balance, or build the target content");
        // With several countries only the first is played; `--country` chooses it.
        if (*game) {
            setup.Country = options.Countries.front();
            Balance::PrintJournal(setup, record, trace);
            return 0;
        }
        // Has to come before the header, since its output is no table.
        if (*records)
            return Balance::PrintRecords(options) ? 0 : 1;
        Balance::PrintSweepHeader(options);
        if (*row)
            return Balance::PrintSweep(setup, options) ? 0 : 1;
        // On its own, `starts` plays as many seeds as `--seeds` says, not the fixed number of the
        // whole table.
        return (*starts ? Balance::PrintStarts(options) : PrintWholeTable(options)) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "balance: {}\n", error.what());
        return 1;
    }
}
