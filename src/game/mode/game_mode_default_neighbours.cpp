/*
 * Answers which buildings stand around a tile and, from that, where a building may be placed,
 * whether it works and where it is recommended. The queries go through GetNeighbours into
 * CollectNeighbours, which can also walk on through linking buildings recorded in _buildAdjacents.
 * Placement and work checks follow those links, while recommendations look at direct neighbours
 * alone. The last methods filter the placed buildings by limit rules or by position and class.
 */
#include "config/economy_records.h"
#include "config/keys.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_base.h"
#include "game/mode/game_mode_default.h"

namespace Game::Modes::Default {
namespace {

using Buildings = GameModeDefault::Buildings;

// An unknown kind yields an empty span, so a search with it finds no neighbours instead of
// failing.
std::span<const Vec2i> OffsetsOf(std::string_view kind)
{
    if (kind == Adjacency::Cross)
        return GBlockGeneral::CrossOffsets;
    if (kind == Adjacency::Square)
        return GBlockGeneral::SquareOffsets;
    return {};
}

// Different neighbours may supply the different keys, and one neighbour may supply several. An
// empty group counts as met.
bool HasEveryKey(const Buildings& neighbours, const PlaceAllInfo::Group& group)
{
    return std::ranges::all_of(group, [&](const std::string& key) {
        return std::ranges::any_of(neighbours, [&](const GBuildBlockBase* build) { return build->HasKey(key); });
    });
}

Buildings OnlyCity(Buildings builds)
{
    namespace Classes = Manager::BuildClassifiedsEnum;
    std::erase_if(builds, [](const GBuildBlockBase* build) {
        const bool isOnBorder = build->XY.y == BoardRows::BottomBorder || build->XY.y == BoardRows::TopBorder;
        return isOnBorder || build->HasClass(Classes::城墙建筑) || build->HasClass(Classes::破城墙建筑);
    });
    return builds;
}

} // namespace

// Appends to builds and handles, so both must start empty for a fresh search. A building is added
// each time a visited position touches it, so builds can hold duplicates, and a walk through links
// can come back to the building it started from.
void GameModeDefault::CollectNeighbours(Vec2i xy, std::string_view kind, bool isAdjacent, Buildings& builds,
                                        Buildings& handles) const
{
    Block->ProcessPositions(xy, OffsetsOf(kind), [&](Vec2i neighbour) {
        const GBlockInfo& tile = GetBlockInfo(neighbour);
        if (!tile.HasBuilding())
            return;
        GBuildBlockBase* build = tile.Build.Get();
        builds.push_back(build);

        // Each link is followed once, which ends the walk among links that stand side by side.
        const std::string* linkKind = isAdjacent ? _buildAdjacents.Find(tile.Build) : nullptr;
        if (!linkKind || Tools::Has(handles, build))
            return;
        handles.push_back(build);
        // From here the walk uses the link's own kind, not the caller's: a Cross search that meets
        // a link recorded as Square goes on with the square offsets around that link's first tile.
        if (const GBlockInfo* linkTile = GetFirstTile(*build))
            CollectNeighbours(linkTile->XY, *linkKind, true, builds, handles);
    });
}

Buildings GameModeDefault::GetNeighbours(Vec2i xy, std::string_view kind, bool isAdjacent) const
{
    Buildings builds;
    Buildings handles;
    CollectNeighbours(xy, kind, isAdjacent, builds, handles);
    return builds;
}

Buildings GameModeDefault::GetBuildsCross(Vec2i xy, bool isAdjacent) const
{
    return GetNeighbours(xy, Adjacency::Cross, isAdjacent);
}

Buildings GameModeDefault::GetBuildsSquare(Vec2i xy, bool isAdjacent) const
{
    return GetNeighbours(xy, Adjacency::Square, isAdjacent);
}

Buildings GameModeDefault::GetBuildsCross(GBuildBlockBase& build, bool isAdjacent) const
{
    // A building without a tile has no position to search from and gets an empty list.
    const GBlockInfo* tile = GetFirstTile(build);
    return tile ? GetBuildsCross(tile->XY, isAdjacent) : Buildings();
}

Buildings GameModeDefault::GetBuildsSquare(GBuildBlockBase& build, bool isAdjacent) const
{
    const GBlockInfo* tile = GetFirstTile(build);
    return tile ? GetBuildsSquare(tile->XY, isAdjacent) : Buildings();
}

Buildings GameModeDefault::GetBuildLinkList(GBuildBlockBase& build) const
{
    const std::string* kind = _buildAdjacents.Find(build);
    const GBlockInfo* tile = GetFirstTile(build);
    // Both the link entry and a tile are needed, so a building that is not a link answers an empty
    // list even when others stand beside it.
    return kind && tile ? GetNeighbours(tile->XY, *kind, true) : Buildings();
}

bool GameModeDefault::IsAnyGroupMet(Vec2i tile, const PlaceAllInfo& all, bool isAdjacent) const
{
    // Groups are alternatives, while the keys inside a group are all required. With groups {A, B}
    // and {C}, a lone C is enough but a lone A is not. The empty check also saves a neighbour
    // search.
    const auto isAnyMet = [&](const std::vector<PlaceAllInfo::Group>& groups, std::string_view kind) {
        if (groups.empty())
            return false;
        const Buildings neighbours = GetNeighbours(tile, kind, isAdjacent);
        return std::ranges::any_of(groups, [&](const auto& group) { return HasEveryKey(neighbours, group); });
    };
    return isAnyMet(all.Cross, Adjacency::Cross) || isAnyMet(all.Square, Adjacency::Square);
}

bool GameModeDefault::IsAllowTileBuild(Vec2i tile, const PlaceAllInfo* all) const
{
    // Missing or empty rules allow the tile, as far as neighbours are concerned.
    return !all || all->All.empty() || IsAnyGroupMet(tile, *all, true);
}

bool GameModeDefault::IsBuildWork(const GBuildBlockBase* build) const
{
    // Uses the same test as placement, so a placed building stops working once the neighbours its
    // rules ask for are gone. Null counts as working.
    return !build || IsAllowTileBuild(build->XY, GetAdjacentBuilds(build->Info));
}

bool GameModeDefault::IsBuildRecommend(std::string_view key, Vec2i pos) const
{
    const PlaceAllInfo* all = _buildRecommendCache.Find(key);
    // Unlike IsAllowTileBuild, a key without cached rules is not recommended. Links are not
    // followed here, so a neighbour reached through one does not count.
    return all && IsAnyGroupMet(pos, *all, false);
}

std::vector<Vec2i> GameModeDefault::GetAllowTiles(const BuildRow& build) const
{
    const PlaceAllInfo* all = GetAdjacentBuilds(&build);
    return Block->GetTileData([&](Vec2i tile) { return IsAllowPlaced(tile) && IsAllowTileBuild(tile, all); });
}

Buildings GameModeDefault::GetNoBeReliedBuilds() const
{
    BuildRows rows = TbBuildByGBuildBlockBases.Keys();
    // A row is dropped as soon as one limit entry names its key, so what stays are the placed
    // buildings that no entry mentions.
    for (const auto& entry : _buildLimitCache)
        std::erase_if(rows, [&](const BuildRow* row) { return entry.second.IsExist(row->Key); });
    return GetTbBuildByGBuildBlockBases(rows);
}

Buildings GameModeDefault::GetCityNoBeReliedBuilds() const
{
    return OnlyCity(GetNoBeReliedBuilds());
}

Buildings GameModeDefault::GetCityBuilds() const
{
    return OnlyCity(GetTbBuildByGBuildBlockBases(TbBuildByGBuildBlockBases.Keys()));
}

} // namespace Game::Modes::Default
