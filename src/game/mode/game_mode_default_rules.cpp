/*
 * Merges adjacency rules, stored under writer keys, into one cache entry per building, and
 * switches workers on or off by the result. The Add and Remove methods change the stored rules
 * only; the Update...Cache methods then rebuild the caches from scratch. Exclusions must be
 * rebuilt before limits, because the limit rebuild filters its targets through the exclusion
 * cache. Rebuilding the limits or changing a building's adjacent raises IsUpdateBuildWork, which
 * UpdateBuild consumes on its next call.
 */
#include "config/config_manager.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/mode/game_mode_default.h"

namespace Game::Modes::Default {
namespace {

using Group = PlaceAllInfo::Group;

/// Null for a kind that is neither of the two.
std::vector<Group>* GroupsOfKind(PlaceAllInfo& all, std::string_view kind)
{
    if (kind == Adjacency::Cross)
        return &all.Cross;
    return kind == Adjacency::Square ? &all.Square : nullptr;
}

/// The keys of `group` and then those of `added`, each once, less those of `removed`.
Group Combined(Group group, const Group& added, const Group& removed)
{
    group.insert(group.end(), added.begin(), added.end());
    Group result;
    for (const std::string& key : group) {
        if (!Tools::Has(result, key) && !Tools::Has(removed, key))
            result.push_back(key);
    }
    return result;
}

// With groups {A} and {B}, adding C gives {A, C} and {B, C}. A building with no group yet gets the
// targets as its first one, so an addition also works without a base rule.
void AddToEveryGroup(std::vector<Group>& groups, const Group& targets)
{
    for (Group& group : groups)
        group = Combined(group, targets, {});
    if (groups.empty())
        groups.push_back(targets);
}

void RemoveFromEveryGroup(std::vector<Group>& groups, const Group& targets)
{
    for (Group& group : groups)
        group = Combined(group, {}, targets);
    // Taking A from {A} and {A, B} leaves an empty group and {B}; the empty one is dropped here so
    // that no group without targets stays in the cache.
    std::erase(groups, Group());
}

void FillAll(PlaceAllInfo& all)
{
    all.All = all.Cross;
    all.All.insert(all.All.end(), all.Square.begin(), all.Square.end());
}

} // namespace

void GameModeDefault::OnStartBuild()
{
    int number = 0;
    for (const BuildRow& row : Manager::GameTables().TBBuild.DataList) {
        if (row.Adjacents.empty() || row.Adjacents.front().Targets.empty())
            continue;
        // The number runs on across rows, so each entry has a key of its own: a first row with two
        // entries takes 0 and 1, and the next row starts at 2.
        for (const auto& entry : row.Adjacents)
            AddBuildLimit(fmt::format("[GameModeDefault][{}]", number++), {row.Key, entry.Adjacent, entry.Targets});
    }
    UpdateExcludePutLimitCache();
    UpdateBuildLimitCache();
    UpdateBuildRecommendCache();
}

void GameModeDefault::AddBuildLimit(std::string_view key, PlaceInfo info)
{
    _buildLimit.Add(key, std::move(info));
}

void GameModeDefault::RemoveBuildLimit(std::string_view key)
{
    _buildLimit.Remove(key);
}

void GameModeDefault::AddBuildLimitAdd(std::string_view key, PlaceInfo info)
{
    _buildLimitAdd.Add(key, std::move(info));
}

void GameModeDefault::RemoveBuildLimitAdd(std::string_view key)
{
    _buildLimitAdd.Remove(key);
}

void GameModeDefault::AddBuildLimitMins(std::string_view key, PlaceInfo info)
{
    _buildLimitMins.Add(key, std::move(info));
}

void GameModeDefault::RemoveBuildLimitMins(std::string_view key)
{
    _buildLimitMins.Remove(key);
}

void GameModeDefault::AddBuildRecommend(std::string_view key, PlaceInfo info)
{
    _buildRecommend.Add(key, std::move(info));
}

void GameModeDefault::RemoveBuildRecommend(std::string_view key)
{
    _buildRecommend.Remove(key);
}

// Exclusions are found by the address of the row, so `build` must be the row in TBBuild itself; a
// copy would not match the lookup in AllowedTargets.
void GameModeDefault::AddExcludePutLimit(std::string_view key, const BuildRow& build, std::string limit)
{
    _excludePutLimit[&build][key].push_back(std::move(limit));
}

void GameModeDefault::RemoveExcludePutLimit(std::string_view key, const BuildRow& build, std::string_view limit)
{
    auto* writers = _excludePutLimit.Find(&build);
    auto* limits = writers ? writers->Find(key) : nullptr;
    if (!limits)
        return;
    // One occurrence goes per call, so a limit that a writer added twice needs two removals.
    if (const auto first = std::find(limits->begin(), limits->end(), limit); first != limits->end())
        limits->erase(first);
}

void GameModeDefault::AddOrUpdateBuildAdjacent(GBuildBlockBase& build, std::optional<std::string> adjacent)
{
    _buildAdjacents.Remove(build);
    if (adjacent)
        _buildAdjacents.Add(build, std::move(*adjacent));
    IsUpdateBuildWork = true;
}

void GameModeDefault::UpdateExcludePutLimitCache()
{
    _excludePutLimitCache.Clear();
    for (const auto& [build, writers] : _excludePutLimit) {
        auto& excluded = _excludePutLimitCache[build];
        for (const auto& [writer, limits] : writers)
            excluded.insert(excluded.end(), limits.begin(), limits.end());
    }
}

Group GameModeDefault::AllowedTargets(const PlaceInfo& info) const
{
    Group targets = info.Targets;
    if (const auto* excluded = _excludePutLimitCache.Find(&Manager::GameTables().TBBuild[info.Build]))
        std::erase_if(targets, [&](const std::string& key) { return Tools::Has(*excluded, key); });
    return targets;
}

void GameModeDefault::UpdateBuildLimitCache()
{
    // Indexing the cache creates the building's entry even when no target is left or the kind is
    // unknown, so such a building ends up with an entry that has no groups from its rules.
    const auto fold = [this](const PlaceInfo& info, auto change) {
        std::vector<Group>* groups = GroupsOfKind(_buildLimitCache[info.Build], info.Adjacent);
        if (const Group targets = AllowedTargets(info); groups && !targets.empty())
            change(*groups, targets);
    };

    _buildLimitCache.Clear();
    // The order matters: base rules make the groups, additions widen them, and removals come last
    // so that they also take out added targets.
    for (const auto& [writer, info] : _buildLimit)
        fold(info, [](std::vector<Group>& groups, const Group& targets) { groups.push_back(targets); });
    for (const auto& [writer, info] : _buildLimitAdd)
        fold(info, AddToEveryGroup);
    for (const auto& [writer, info] : _buildLimitMins) {
        // Without this check, a removal for a building that has no rules would create an empty
        // entry, and GetAdjacentBuilds would stop answering null for it.
        if (_buildLimitCache.Contains(info.Build))
            fold(info, RemoveFromEveryGroup);
    }

    // A warehouse supplies any equipment workshop around it, whatever else the rules have become.
    for (auto& [key, all] : _buildLimitCache) {
        if (Tools::Has(Manager::GameTables().TBBuild[key].Classifieds, Manager::BuildClassifiedsEnum::装备生产建筑))
            all.Square.push_back({Manager::BuildKeys::CangKu});
        FillAll(all);
    }
    IsUpdateBuildWork = true;
}

void GameModeDefault::UpdateBuildRecommendCache()
{
    _buildRecommendCache.Clear();
    for (const auto& [writer, info] : _buildRecommend) {
        PlaceAllInfo& all = _buildRecommendCache[info.Build];
        if (std::vector<Group>* groups = GroupsOfKind(all, info.Adjacent))
            groups->push_back(info.Targets);
        FillAll(all);
    }
}

// Null for a null row or a building without an entry. The result points into the cache, so don't
// keep it across UpdateBuildLimitCache, which clears that cache.
const PlaceAllInfo* GameModeDefault::GetAdjacentBuilds(const BuildRow* build) const
{
    return build ? _buildLimitCache.Find(build->Key) : nullptr;
}

void GameModeDefault::UpdateBuild()
{
    // The flag is lowered before the loop, so a change raised while workers are being switched is
    // kept for the next call.
    if (!std::exchange(IsUpdateBuildWork, false))
        return;
    for (const Handle<GBuildBlockBase>& build : BuildByGBlockInfo.GetAllKeys()) {
        if (auto* builder = build.As<GBuildBlockBuilder>(); builder && builder->JuMinWorkerMax() > 0)
            builder->SetIsAllowWorker(IsBuildWork(builder));
    }
}

} // namespace Game::Modes::Default
