/*
 * Keeps the record of a run and is the way in which stocks, prices, draws and worker priorities
 * change. A change is written to `Save` first and told on the event bus afterwards, so listeners
 * that read the record find the new value. Repeatable draws come from a seed and a counter that
 * are both stored in the record. Worker priorities are converted by `WorkerPriorities`, with the
 * profile in `AppSaveManager` as the fallback.
 */
#include "game/save/game_mode_default_save.h"

#include "config/beans.h"
#include "config/keys.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "foundation/tools/consistent_random.h"
#include "game/mode/game_tools.h"
#include "game/save/worker_priorities.h"
#include "services/app_save_manager.h"

#include <map>

namespace Game::Save {
namespace {

constexpr float AllocSaveInterval = 300;

/// A stored number may be anything, so sums stop at the ends of the range.
int Sum(int stored, int change)
{
    // A double holds the sum of any two ints exactly, so nothing overflows before the conversion:
    // 2147483647 plus 1 stays 2147483647.
    return Engine::ToInt(static_cast<double>(stored) + change);
}

} // namespace

GameModeDefaultSave::GameModeDefaultSave()
{
    Save.Id = Engine::Random::Uuid();
}

std::string GameModeDefaultSave::ToJson() const
{
    return Engine::ToJsonText(Save);
}

std::string GameModeDefaultSave::SlotTitle(const Engine::DateTime& day) const
{
    return fmt::format("{:04}-{:02}-{:02}\n第{}周 总人口{}", day.Year, day.Month, day.Day,
                       ::GameTools::TimeToWeekly(GetTime()), Sum(GetRenKo(), GetShiBing()));
}

bool GameModeDefaultSave::ReadJson(std::string_view json)
{
    // Logged before parsing, so that a text that makes the parser throw is in the log too.
    Log::Info(json);
    auto read = Engine::FromJsonText<GameModeDefaultSaveData>(json);
    // When the parser throws, this assignment is never reached and the previous record stands.
    Save = read ? std::move(*read) : GameModeDefaultSaveData();
    // A count of waves below 0 reads as none fought, and is written back so.
    if (Save.LevelIndex && *Save.LevelIndex < 0)
        Save.LevelIndex = 0;
    // Likewise a stock below zero. The choosers take the draw points without looking, so those may lie below.
    if (Save.Resource) {
        for (auto& [key, stock] : *Save.Resource) {
            if (stock < 0 && key != Manager::ResourceKeys::KeJiZhi && key != Manager::ResourceKeys::MoFaZhi)
                stock = 0;
        }
    }
    return read.has_value();
}

void GameModeDefaultSave::AddResource(std::string_view key, int value, bool isEvent)
{
    int& stock = GetResource()[key];
    stock = Sum(stock, value);
    if (isEvent)
        Event::Bus().TriggerEvent(Event::GameResourceUpdate{.Key = std::string(key), .Value = stock});
}

void GameModeDefaultSave::AddResources(const Resources& resources)
{
    for (const auto& resource : resources)
        AddResource(resource.Key, resource.Value);
}

void GameModeDefaultSave::AddResourcesAtOnce(const Resources& changes,
                                             const std::function<void(const cfg::Common::KeyValueInt&)>& told)
{
    for (const auto& change : changes)
        AddResource(change.Key, change.Value, false);
    // The stock is read again for each message, since a listener may have changed it. With 10 in
    // stock, changes of 5 and 3 to one key are both told as 18.
    for (const auto& change : changes) {
        Event::Bus().TriggerEvent(Event::GameResourceUpdate{.Key = change.Key, .Value = GetResource(change.Key)});
        if (told)
            told(change);
    }
}

bool GameModeDefaultSave::IsMinsResources(const Resources& resources)
{
    // The amounts are summed per key in 64 bits: two needs of 60 must find 120, not 60 twice. The
    // views point into `resources`, which outlives the map.
    std::map<std::string_view, std::int64_t> needs;
    for (const auto& need : resources)
        needs[need.Key] += need.Value;
    // An empty list is always affordable, so `MinsResources` then answers true and takes nothing.
    return std::ranges::all_of(needs, [&](const auto& need) { return need.second <= GetResource(need.first); });
}

bool GameModeDefaultSave::MinsResources(const Resources& resources)
{
    if (!IsMinsResources(resources))
        return false;
    Resources taken = resources;
    for (auto& resource : taken)
        resource.Value = -resource.Value;
    // Paid as negative changes in one go, so no listener sees a price half paid.
    AddResourcesAtOnce(taken);
    return true;
}

void GameModeDefaultSave::SetNextKeJiZhi(int value)
{
    Save.NextKeJiZhi = value;
    Event::Bus().TriggerEvent<Event::GameNextKeJiZhiUpdate>();
}

void GameModeDefaultSave::SetNextMoFaZhi(int value)
{
    Save.NextMoFaZhi = value;
    Event::Bus().TriggerEvent<Event::GameNextMoFaZhiUpdate>();
}

void GameModeDefaultSave::AddAbilityPoint(std::string_view ability, int points)
{
    int& held = GetAbilityPoint()[ability];
    held = Sum(held, points);
    Event::Bus().TriggerEvent<Event::GameAbilityPointUpdate>();
}

void GameModeDefaultSave::AddGuangGaoCount(int count)
{
    Save.GuangGaoCount = Sum(GetGuangGaoCount(), count);
}

bool GameModeDefaultSave::MinsGuangGaoCount(int count)
{
    if (GetGuangGaoCount() < count)
        return false;
    AddGuangGaoCount(-count);
    return true;
}

int GameModeDefaultSave::GetSeed()
{
    // Stored on the first request, so later draws, also after loading, use the same seed.
    if (!Save.Seed)
        Save.Seed = Engine::Random::Range(0, SeedCount);
    return *Save.Seed;
}

int GameModeDefaultSave::NextDrawId()
{
    // Counted up before use, so the first draw of a run has number 1. Whole and fractional draws
    // share this counter; an added or dropped draw shifts the results of those after it.
    Save.RendomCount = Sum(Save.RendomCount.value_or(0), 1);
    return *Save.RendomCount;
}

int GameModeDefaultSave::GetRandomInRange(int min, int max)
{
    // The two calls change different members, so the order in which the arguments are evaluated
    // does not matter.
    return Tool::ConsistentRandom::GetRandomInRange(GetSeed(), NextDrawId(), min, max);
}

float GameModeDefaultSave::GetRandomInRange(float min, float max)
{
    return Tool::ConsistentRandom::GetRandomInRange(GetSeed(), NextDrawId(), min, max);
}

void GameModeDefaultSave::SetBuildAllocInts(const BuildRows& builds)
{
    // An empty list stores no weights, which the getters read as having no priorities of its own.
    Save.BuildAllocInts = WorkerPriorities::FromOrder(builds);
}

GameModeDefaultSave::BuildRows GameModeDefaultSave::GetBuildAllocBuilds()
{
    if (GetBuildAllocInts().empty())
        return AppSaveManager::Instance().GetBuildAllocBuilds();
    return WorkerPriorities::Order(GetBuildAllocInts());
}

KeyList GameModeDefaultSave::GetBaseBuildAllocBuilds()
{
    // Needs weights for both houses and barracks; a run that has only one of them takes the
    // profile's order here.
    if (const auto own = WorkerPriorities::BaseOrder(GetBuildAllocInts()))
        return *own;
    return AppSaveManager::Instance().GetBaseBuildAllocBuilds();
}

float GameModeDefaultSave::AllocSaveRemainingTime() const
{
    // A change at 1000 seconds leaves 200 at 1100 and 0 at 1300. A run without a change gets -1,
    // which counts as free.
    return Save.AllocSaveTime ? *Save.AllocSaveTime + AllocSaveInterval - GetTime() : -1;
}

} // namespace Game::Save
