#include "services/profile_ranges.h"

#include "config/config_manager.h"
#include "config/keys.h"
#include "engine/core/fields.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "foundation/tools/list_tools.h"
#include "game/flow/profile_progress.h"
#include "services/app_save_manager.h"
#include "services/ju_wai_task_manager.h"
#include "services/save_manager.h"

#include <unordered_set>

namespace ProfileRanges {
namespace {

using Engine::DataNode;
using Keys = AppSaveData::Keys;
using Amounts = AppSaveData::Amounts;
using KeySet = std::unordered_set<std::string_view>;
/// The least and the most that an entry of a map can hold; none for a key that the game never writes.
using Bounds = std::function<std::optional<std::pair<int, int>>(std::string_view key)>;

/// Far beyond the waves of any real run: a settlement's sums of them stay well within an int.
constexpr int MaxWaves = 100000;

/// The kind of every value as the game writes it, and as many entries. Null stands for the default of any member.
bool IsWrittenForm(const DataNode& stored, const DataNode& written)
{
    if (stored.GetKind() != written.GetKind() || stored.Items().size() != written.Items().size())
        return false;
    for (std::size_t index = 0; index < stored.Items().size(); ++index) {
        const DataNode& entry = stored.Items()[index];
        if (entry.Key() != written.Items()[index].Key() || !IsWrittenForm(entry, written.Items()[index]))
            return false;
    }
    return true;
}

/// The first key that a map states again, at any depth. The game writes each key of a map once; of two, which one was
/// meant is unknown, and taking the last would let a second purse hide the player's own.
std::optional<std::string> FindRepeatedKey(const DataNode& node)
{
    if (node.IsMap()) {
        KeySet keys;
        for (const DataNode& member : node.Items()) {
            if (!keys.insert(member.Key()).second)
                return member.Key();
        }
    }
    for (const DataNode& item : node.Items()) {
        if (auto key = FindRepeatedKey(item))
            return key;
    }
    return std::nullopt;
}

/// Each a key that the game writes there, and none twice.
bool AreKnownOnce(const std::optional<Keys>& keys, const std::function<bool(std::string_view)>& isKnown)
{
    KeySet seen;
    return !keys ||
           std::ranges::all_of(*keys, [&](const std::string& key) { return isKnown(key) && seen.insert(key).second; });
}

bool AreWithin(const std::optional<Amounts>& amounts, const Bounds& bounds)
{
    return !amounts || std::ranges::all_of(*amounts, [&](const auto& entry) {
        const auto range = bounds(entry.first);
        return range && entry.second >= range->first && entry.second <= range->second;
    });
}

bool IsVolume(const std::optional<float>& volume)
{
    return !volume || (*volume >= 0 && *volume <= 1);
}

/// "year_month_day/claims left", as the claims of a day count down from their number.
bool IsDailyGift(const std::optional<std::string>& gift)
{
    if (!gift)
        return true;
    const auto parts = Engine::Split(*gift, "/");
    if (parts.size() != 2)
        return false;
    const auto date = Engine::Split(parts[0], "_");
    const auto isNumber = [](const std::string& part) { return Engine::TryParseInt(part).value_or(-1) >= 0; };
    const auto claims = Engine::TryParseInt(parts[1]);
    return date.size() == 3 && std::ranges::all_of(date, isNumber) && claims && *claims >= 0 &&
           *claims <= AppSaveManager::GiftsPerDay;
}

/// The difficulty groups that a game can be played in: those of the waves, and those that the new-game choice names.
KeySet Levels()
{
    const cfg::Tables& tables = Manager::GameTables();
    KeySet levels;
    for (const auto& row : tables.TBLevels.DataList)
        levels.insert(row.Group);
    for (const auto& row : tables.TBGameDifficultys.DataList)
        levels.insert(row.Wave);
    return levels;
}

/// A settlement records the waves beaten, and the last wave of a group without endless ones ends its game.
std::pair<int, int> WavesOf(std::string_view level)
{
    int rows = 0;
    bool isEndless = false;
    for (const auto& row : Manager::GameTables().TBLevels.DataList) {
        if (row.Group == level) {
            ++rows;
            isEndless = isEndless || row.IsLevelEndless;
        }
    }
    return {0, isEndless ? MaxWaves : rows};
}

/// The resource table, which the developer's options add from, and whatever the prices and the rewards name.
bool IsProfileResource(std::string_view key)
{
    const cfg::Tables& tables = Manager::GameTables();
    const auto names = [&](const std::vector<cfg::Common::KeyValueInt>& amounts) {
        return std::ranges::any_of(amounts, [&](const auto& amount) { return amount.Key == key; });
    };
    return tables.TBResource.GetOrDefault(key) ||
           std::ranges::any_of(tables.TBTechsOutsider.DataList, [&](const auto& row) { return names(row.Cost); }) ||
           std::ranges::any_of(tables.TBStrengthenSkin.DataList, [&](const auto& row) { return names(row.Cost); }) ||
           std::ranges::any_of(tables.TBAchievementInfo.DataList, [&](const auto& row) { return names(row.Rewards); });
}

/// Nothing is spent that is not held: a price is taken only when it is covered. Rewards and refunds only add, unless
/// a table gives a negative one.
int LeastAmount()
{
    const cfg::Tables& tables = Manager::GameTables();
    const auto isLoss = [](const cfg::Common::KeyValueInt& amount) { return amount.Value < 0; };
    const bool hasLoss =
        std::ranges::any_of(tables.TBAchievementInfo.DataList,
                            [&](const auto& row) { return std::ranges::any_of(row.Rewards, isLoss); }) ||
        std::ranges::any_of(tables.TBTechsOutsider.DataList,
                            [&](const auto& row) { return std::ranges::any_of(row.Cost, isLoss); });
    return hasLoss ? std::numeric_limits<int>::min() : 0;
}

/// Achievements under the names that earlier builds wrote, before the rows were numbered, and one row since replaced.
constexpr std::string_view EarlierAchievements[] = {
    "初出茅庐", "小有所成", "博学多才", "无所不知", "守住家园", "站稳脚跟", "固若金汤",
    "不破之城", "长夜守望", "永不停歇", "不朽传说", "擒贼擒王", "巨人杀手", "破除邪术",
    "巨石落地", "亡者安息", "因地制宜", "天降正义", "沃野千里", "六畜兴旺", "箭无虚发"};

/// Winning a group, the steps of the guided task that are kept, and what the achievements look for.
bool IsUniqueId(std::string_view id, const KeySet& levels)
{
    if (id.starts_with(ProfileProgress::LevelSuccessId("")))
        return levels.contains(id.substr(ProfileProgress::LevelSuccessId("").size()));
    if (id == JuWaiTaskManager::JuWaiTask_YanJiu_DianYanJiu援军 ||
        id == JuWaiTaskManager::JuWaiTask_YanJiu_DianYanJiu更强援军1)
        return true;
    return std::ranges::any_of(Manager::GameTables().TBAchievementInfo.DataList, [&](const auto& row) {
        const auto args = Engine::Split(row.Args, ",");
        return row.Detection == "检测唯一Id" && !args.empty() && args.front() == id;
    });
}

/// The weights that the priority chooser saves: the first of its n buildings n, the last 1. It lists those that take
/// workers, then houses and barracks.
std::optional<std::pair<int, int>> AllocWeightOf(std::string_view build)
{
    const auto& builds = Manager::GameTables().TBBuild;
    const auto takesWorkers = [](const cfg::data::Build& row) { return row.MaxPopulation > 0; };
    const int listed = static_cast<int>(std::ranges::count_if(builds.DataList, takesWorkers)) + 2;
    const cfg::data::Build* row = builds.GetOrDefault(build);
    const bool isBase = build == Manager::BuildKeys::MinZhai || build == Manager::BuildKeys::JunYing;
    return row && (isBase || takesWorkers(*row)) ? std::optional(std::pair(1, listed)) : std::nullopt;
}

} // namespace

std::optional<AppSaveData> Read(std::string_view text)
{
    const DataNode stored = DataNode::ParseJson(text, DataNode::Repeats::Kept);
    if (const auto key = FindRepeatedKey(stored))
        throw Engine::DataError(fmt::format("the profile states {} more than once", *key));
    auto profile = Engine::FromData<std::optional<AppSaveData>>(stored, {.IsLenient = true});
    if (!profile)
        return std::nullopt;
    // A number read where a key belongs would be written back as a text, longer than it was. Null is the game's own
    // only where the record can hold none: read as the default of a flag, it would lead a veteran into the tutorial.
    const DataNode written = Engine::ToData(*profile);
    // The game writes every member. A record with none of them was emptied by another program, and taken as a profile
    // it would hold neither the player's purse nor the one that a new profile starts with.
    if (std::ranges::none_of(stored.Items(), [&](const DataNode& member) { return written.Find(member.Key()); }))
        throw Engine::DataError("the profile holds none of its members");
    for (const DataNode& member : stored.Items()) {
        const DataNode* own = written.Find(member.Key());
        if (own && !IsWrittenForm(member, *own))
            member.Fail("not in the form that the game writes");
    }
    if (const auto member = FindImpossible(*profile))
        throw Engine::DataError("the profile holds an impossible " + *member);
    return profile;
}

std::string Write(const AppSaveData& profile)
{
    std::string text = Engine::ToJsonText(profile);
    if (text.size() > SaveManager::ProfileFileLimit)
        throw Engine::DataError(fmt::format("the profile would be {} bytes long", text.size()));
    Read(text);
    return text;
}

std::optional<std::string> FindImpossible(const AppSaveData& profile)
{
    const cfg::Tables& tables = Manager::GameTables();
    const KeySet levels = Levels();
    const int least = LeastAmount();
    const auto isTech = [&](std::string_view key) { return tables.TBTechsOutsider.GetOrDefault(key) != nullptr; };
    const auto isAchievement = [&](std::string_view key) {
        return tables.TBAchievementInfo.GetOrDefault(key) != nullptr || Tools::Has(EarlierAchievements, key);
    };

    // In the order of the record.
    const std::pair<const char*, bool> members[] = {
        {"BgmVolume", IsVolume(profile.BgmVolume)},
        {"SfxVolume", IsVolume(profile.SfxVolume)},
        // The research tree takes a node only while it is not yet researched.
        {"TechOutsiders", AreKnownOnce(profile.TechOutsiders, isTech)},
        {"Resource", AreWithin(profile.Resource,
                               [&](std::string_view key) {
                                   return IsProfileResource(key)
                                              ? std::optional(std::pair(least, std::numeric_limits<int>::max()))
                                              : std::nullopt;
                               })},
        {"BestRongYuLevel", AreWithin(profile.BestRongYuLevel,
                                      [&](std::string_view level) {
                                          return levels.contains(level) ? std::optional(WavesOf(level)) : std::nullopt;
                                      })},
        {"BuildAllocInts", AreWithin(profile.BuildAllocInts, AllocWeightOf)},
        // Each is added only when it is not there yet.
        {"UniqueIds", AreKnownOnce(profile.UniqueIds, [&](std::string_view id) { return IsUniqueId(id, levels); })},
        {"TechDisableds", AreKnownOnce(profile.TechDisableds, isTech)},
        {"MeiRiLiBao", IsDailyGift(profile.MeiRiLiBao)},
        {"Achievements", AreKnownOnce(profile.Achievements, isAchievement)},
        {"AchievementReceives", AreKnownOnce(profile.AchievementReceives, isAchievement)},
        // A skin that is bought offers no second purchase.
        {"StrengthenSkins",
         AreKnownOnce(profile.StrengthenSkins,
                      [&](std::string_view key) { return tables.TBStrengthenSkin.GetOrDefault(key) != nullptr; })},
        {"SettledRuns", AreKnownOnce(profile.SettledRuns, AppSaveManager::IsRunId)},
    };
    for (const auto& [member, isPossible] : members) {
        if (!isPossible)
            return member;
    }
    return std::nullopt;
}

} // namespace ProfileRanges
