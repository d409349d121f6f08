/*
 * Plays one game with the given setup and prints its story: the town before each battle, then the
 * losses, the outcome and the final town and board. On request it also saves the final state to a
 * record file and a line for each week to a trace. The print functions reach the running game
 * through calls such as Mode(), so they are used only while Game exists.
 */
#include "journal.h"

#include "config/economy_records.h"
#include "game.h"
#include "support/game/player/build_order.h"
#include "support/game/player/garrison.h"
#include "support/game/player/town.h"
#include "trace.h"

#include <fmt/format.h>

#include <fstream>

namespace Balance {
namespace {

using namespace Player::Town;

void PrintTown()
{
    const Player::Wish next = Player::NextProject();
    // Waves and stages count from 0 and are printed from 1.
    fmt::print("wave {} at {:.0f} s, stage {}: {} people, {} food, {} beds, {} jobs, room for {} soldiers, {} techs; "
               "wants {}\n   ",
               WavesBeaten() + 1, Mode().GetTime(), Stage() + 1, Mode().RenKo(), Food(), Beds(), Jobs(),
               Player::Garrison::Capacity(), Mode().Save->GetKeJis().size(), next ? Row(next->Key).Name : "nothing");
    for (const auto& [resource, amount] : Mode().Save->GetResource()) {
        if (amount != 0)
            fmt::print(" {} {}", resource, amount);
    }
    fmt::print("\n");
}

/// Each tile shows two characters of its building's name.
void PrintBoard()
{
    // In bytes: a Chinese character takes three in UTF-8.
    constexpr std::size_t twoCharacters = 6;
    // Goes from the highest y down, so the top of the board is printed first.
    for (int y = Mode().Block->Y() - 1; y >= 0; --y) {
        for (int x = 0; x <= Mode().YesStageXTile[static_cast<std::size_t>(Stage())]; ++x)
            fmt::print("{} ", At({x, y}) ? Row(KeyAt({x, y})).Name.substr(0, twoCharacters) : " .. ");
        fmt::print("\n");
    }
    fmt::print("{}\n", fmt::join(Mode().Save->GetKeJis(), " "));
}

} // namespace

void PrintJournal(const Playthrough::Setup& setup, const std::string& record, const std::string& trace)
{
    Game game;
    game.BeforeBattle = PrintTown;
    std::ofstream traced;
    if (!trace.empty()) {
        traced.open(trace);
        // Holds traced by reference, so the stream has to outlive the call to Play.
        game.EachWeek = [&](int week) { TraceLine(traced, fmt::format("week {}", week), Mode().GetSaveData()); };
    }
    const Playthrough::Outcome outcome = game.Play(setup);

    fmt::print("fallen/sent (seconds):");
    for (const Playthrough::Battle& battle : outcome.Battles)
        fmt::print(" {}/{} ({:.0f})", battle.Fallen, battle.Soldiers, battle.Seconds);
    // Must follow the order of the values of End; at() throws for one that has no word here.
    constexpr std::array endings{"won", "lost", "left", "stuck"};
    fmt::print("\n{} after {} waves\n", endings.at(static_cast<std::size_t>(outcome.End)), outcome.WavesBeaten);
    PrintTown();
    PrintBoard();
    // Taken once, so the record and the last line of the trace agree.
    const std::string ending = Mode().GetSaveData();
    if (!record.empty() && !(std::ofstream(record) << ending << '\n'))
        throw std::runtime_error("cannot write " + record);
    if (!trace.empty()) {
        TraceLine(traced, "end", ending);
        // A stream remembers a failure, so this one check also covers the opening and the weekly
        // lines.
        if (!traced.flush())
            throw std::runtime_error("cannot write " + trace);
    }
}

} // namespace Balance
