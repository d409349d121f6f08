#include "game/save/run_ranges.h"

#include "config/config_manager.h"
#include "config/keys.h"
#include "engine/core/clock.h"
#include "foundation/tools/list_tools.h"
#include "game/flow/peace_stage.h"
#include "game/mode/game_tools.h"
#include "game/save/game_mode_default_save.h"
#include "game/units/reinforcement_offer.h"

namespace Game::Save::RunRanges {
namespace {

using Record = GameModeDefaultSaveData;
using LevelRows = std::vector<const cfg::data::Levels*>;

/// Far beyond any real run. A forged count of waves would stall the game, and one of people would overflow its sums.
constexpr int MaxStoredCount = 100000;

/// The fastest speed of the in-game screen.
constexpr float TopSpeed = 3;
/// The play clock gains at most a frame's longest step at the top speed, and a float of 2^23 or more lies a whole
/// second from its neighbours, so it loses any such step: no game's clock goes past this.
constexpr float ClockLimit = 8388608;
static_assert(Engine::Time::MaxDelta * TopSpeed < 0.5f);

/// A wave's fight begins while the clock is short of its arrival by less than the lead, in whole seconds compared with
/// a float; this much more covers the rounding.
constexpr float ArrivalRounding = 1;

bool IsWithin(std::optional<int> value, int least, int most)
{
    return !value || (*value >= least && *value <= most);
}

bool AreAllAtLeast(const std::optional<Amounts>& amounts, int least)
{
    return !amounts || std::ranges::all_of(*amounts, [&](const auto& entry) { return entry.second >= least; });
}

/// The draw points may lie below 0: the choosers take their price without looking at the stock, and the developer's
/// sample run holds such a stock. Every other rule that spends takes nothing that is not there.
bool AreStocksPossible(const std::optional<Amounts>& stocks)
{
    using namespace Manager::ResourceKeys;
    return !stocks || std::ranges::all_of(*stocks, [](const auto& stock) {
        return stock.second >= 0 || stock.first == KeJiZhi || stock.first == MoFaZhi;
    });
}

/// The waves of a difficulty group, in the order in which they come.
struct Waves {
    LevelRows Rows;
    LevelRows Endless;

    explicit Waves(const std::string& group)
        : Rows(::Tools::RowsWhere(Manager::GameTables().TBLevels.DataList,
                                  [&](const cfg::data::Levels& row) { return row.Group == group; }))
    {
        std::ranges::copy_if(Rows, std::back_inserter(Endless), &cfg::data::Levels::IsLevelEndless);
    }

    /// Whether the group has a row for wave `index`; past its last row only endless ones repeat.
    bool Has(int index) const { return index < std::ssize(Rows) || !Endless.empty(); }

    /// The play time at which the waves before `index` have all arrived.
    double ArrivalBefore(int index) const
    {
        double seconds = 0;
        for (int wave = 0; wave < index && Has(wave); ++wave) {
            const std::size_t beyond = wave - Rows.size();
            seconds += wave < std::ssize(Rows) ? Rows[wave]->ShowTime : Endless[beyond % Endless.size()]->ShowTime;
        }
        return seconds;
    }
};

/// Whether every wave that the record counts as fought came, and the clock had almost reached its arrival when its
/// fight began. Play time only grows, and the wave count only after a fight.
bool IsTimeReachable(const Record& record, const Waves& waves)
{
    const int fought = record.LevelIndex.value_or(0);
    if (fought > 0 && !waves.Has(fought - 1))
        return false;
    const double earliest =
        waves.ArrivalBefore(fought) - General::Procedures::Default::PeaceStage::FightLead - ArrivalRounding;
    const float time = record.Time.value_or(0);
    return time >= 0 && time >= earliest && time <= ClockLimit;
}

int HighestTutorialStep()
{
    int highest = 0;
    for (const auto& row : Manager::GameTables().TBBeginnerTutorial.DataList)
        highest = std::max(highest, row.Id);
    return highest;
}

} // namespace

std::optional<std::string> FindImpossible(const Record& record, int stageCount)
{
    const Waves waves(record.Level.value_or("D1"));
    const int fought = record.LevelIndex.value_or(0);
    const float time = record.Time.value_or(0);
    const int techs = static_cast<int>(Manager::GameTables().TBTechs.DataList.size());
    const auto isPrompt = [&](int wave) { return wave >= 0 && wave <= fought; };
    const auto arePrompts = [&](const std::optional<std::vector<int>>& warned) {
        return !warned || std::ranges::all_of(*warned, isPrompt);
    };

    // In the order of the record. Counts of people are checked before the people as a whole, whose sum they make.
    const std::pair<const char*, bool> members[] = {
        {"Seed", IsWithin(record.Seed, 0, GameModeDefaultSave::SeedCount - 1)},
        {"RendomCount", IsWithin(record.RendomCount, 0, std::numeric_limits<int>::max())},
        // A group without a row would never send a wave.
        {"Level", !waves.Rows.empty()},
        {"Resource", AreStocksPossible(record.Resource)},
        // Each technology taken raises the price by one, and none is taken twice.
        {"NextKeJiZhi", IsWithin(record.NextKeJiZhi, GameModeDefaultSave::FirstDrawPoints,
                                 GameModeDefaultSave::FirstDrawPoints + techs)},
        // Strengthening cards may be taken again and again, each one point dearer than the last.
        {"NextMoFaZhi", IsWithin(record.NextMoFaZhi, GameModeDefaultSave::OlderFirstMoFaPoints, MaxStoredCount)},
        {"RenKoCount", IsWithin(record.RenKoCount, 0, MaxStoredCount)},
        {"ShiBingCount", IsWithin(record.ShiBingCount, 0, MaxStoredCount)},
        // A town whose people are all gone is lost in that frame, and what follows is never saved.
        {"RenKoCount and ShiBingCount",
         static_cast<std::int64_t>(record.RenKoCount.value_or(0)) + record.ShiBingCount.value_or(0) > 0},
        {"Builds", !record.Builds || std::ranges::all_of(*record.Builds,
                                                         [](const BuildInfoSave& build) {
                                                             return build.JuMinWorker >= 0 &&
                                                                    build.JuMinWorker <= MaxStoredCount;
                                                         })},
        // Reaching the last wave of a group without endless ones ends the run in its settlement.
        {"LevelIndex", IsWithin(record.LevelIndex, 0, MaxStoredCount) && waves.Has(fought)},
        {"Time", IsTimeReachable(record, waves)},
        {"StageIndex", IsWithin(record.StageIndex, 0, stageCount - 1)},
        // Casting takes points only when there are enough.
        {"AbilityPoint", AreAllAtLeast(record.AbilityPoint, 0)},
        {"AutoSave",
         IsWithin(record.AutoSave, 0, ::GameTools::TimeToWeekly(time) / GameModeDefaultSave::AutoSaveWeeks)},
        // The first of n buildings weighs n, the last 1.
        {"BuildAllocInts", AreAllAtLeast(record.BuildAllocInts, 1)},
        {"AllocSaveTime", !record.AllocSaveTime || (*record.AllocSaveTime >= 0 && *record.AllocSaveTime <= time)},
        {"RecEquipPrompts", arePrompts(record.RecEquipPrompts)},
        {"RecPeoplePrompts", arePrompts(record.RecPeoplePrompts)},
        {"JinJiYuanJunCount", IsWithin(record.JinJiYuanJunCount, 0, ReinforcementCallsPerRun)},
        {"GuangGaoCount", IsWithin(record.GuangGaoCount, 0, std::numeric_limits<int>::max())},
        // A finished tutorial has gone one step past its last.
        {"TutorialIndex", IsWithin(record.TutorialIndex, 1, HighestTutorialStep() + 1)},
    };
    for (const auto& [member, isPossible] : members) {
        if (!isPossible)
            return member;
    }
    return std::nullopt;
}

} // namespace Game::Save::RunRanges
