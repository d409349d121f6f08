/*
 * Takes a save record of a running `Playthrough` at chosen moments and reads each back at once.
 * The week's hook and `OnFrame` choose the moments, the latter by comparing the frame with the
 * state, the soldiers and the stocks that it remembers; `Take` then makes the record and sorts it.
 * `Continue` stands apart and starts a game from a record.
 */
#include "support/game/run_records.h"

#include "config/keys.h"
#include "engine/core/errors.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/player_troops_data.h"
#include "game/mode/game_tools.h"
#include "game/save/game_mode_default_save.h"
#include "support/game/player/town.h"

#include <fmt/format.h>

namespace {

namespace Town = Player::Town;

int SoldiersSent()
{
    int sent = 0;
    for (const auto& [barracks, count] : Town::Mode().GetProcessor<PlayerTroopsData>().SendInfo)
        sent += count;
    return sent;
}

bool IsDrawPoints(std::string_view stock)
{
    return stock == Manager::ResourceKeys::KeJiZhi || stock == Manager::ResourceKeys::MoFaZhi;
}

} // namespace

// A new record draws its identifier from the game's generator, and must do so before the game begins, or the game
// would go otherwise than it does unwatched.
RunRecords::RunRecords(Playthrough& game) : _read(std::make_unique<Game::Save::GameModeDefaultSave>())
{
    // Both hooks hold `this`, so this object must stay in place for as long as the game plays.
    // They replace hooks set before.
    game.EachWeek = [this](int week) { Take(fmt::format("week {}", week), true, false); };
    game.EachFrame = [this] { OnFrame(); };
}

void RunRecords::OnFrame()
{
    // The settlement and the failures end the run, and nothing of them is saved.
    if (Town::State() > DBattleStageProcedure::Procedure::战斗结束)
        return;
    const std::string at = fmt::format("at {:.1f} s", Town::Mode().GetTime());
    if (const int state = Town::State(); state != _state) {
        _state = state;
        Take(fmt::format("state {} of wave {} {}", state, Town::WavesBeaten() + 1, at), false, false);
    }
    // A rise from 0 to 5 and on to 8 takes two records, and a fall only updates the count.
    // `std::exchange` answers false just once, so only the first rise of the run is notable.
    if (const int sent = SoldiersSent(); sent != _sent) {
        if (sent > _sent) {
            Take(fmt::format("{} soldiers sent in wave {} {}", sent, Town::WavesBeaten() + 1, at), false,
                 !std::exchange(_hasFightRecord, true));
        }
        _sent = sent;
    }
    for (const auto& [stock, amount] : Town::Mode().Save->GetResource()) {
        // A stock that goes from 3 to -2 and on to -5 gives one record; it must come back to 0 or
        // more before it can give another. Only its first dip is notable.
        if (amount >= 0) {
            _below.erase(stock);
        } else if (!IsDrawPoints(stock) && !_below.contains(stock)) {
            _below.insert(stock);
            Take(fmt::format("{} at {} {}", stock, amount, at), false, _everBelow.insert(stock).second);
        }
    }
}

void RunRecords::Take(std::string moment, bool isWeekly, bool isNotable)
{
    ++(isWeekly ? Weekly : InWeek);
    Taken taken{.Moment = std::move(moment), .Record = Town::Mode().GetSaveData()};
    try {
        // Only a `DataError` counts as a refusal; any other exception passes on to the caller.
        Town::Mode().ReadRun(*_read, taken.Record);
    } catch (const Engine::DataError& error) {
        taken.Refusal = error.what();
    }
    if (!taken.Refusal.empty())
        Refused.push_back(taken);
    if (isNotable)
        Notable.push_back(taken);
    // Moved from last, after the lists above have taken their copies.
    Last = std::move(taken);
}

// Defined here, where the save class is complete: the header only declares it, and the
// `unique_ptr` needs the whole type to delete it.
RunRecords::~RunRecords() = default;

std::optional<std::string> RunRecords::Continue(GameFixture& fixture, const std::string& record)
{
    // Any standard exception is an answer here, whether the load throws it or the second of play
    // after it.
    try {
        fixture.LoadGame(record);
        fixture.RunFor(1);
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::nullopt;
}
