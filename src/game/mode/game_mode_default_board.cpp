/*
 * Puts buildings on the tile board, takes them off, repairs them and finds them again. Three
 * records must agree: the Build handle in a tile, BuildByGBlockInfo from a building to its tiles,
 * and TbBuildByGBuildBlockBases from a table row to its buildings. PutBuild fills all three and
 * the tile version of RemoveBuild clears them, so the other placing and removing methods go
 * through these two. Both also set IsUpdateBuildWork and raise an event once the records are
 * settled.
 */
#include "config/config_manager.h"
#include "engine/core/log.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"

namespace Game::Modes::Default {
namespace {

using Buildings = GameModeDefault::Buildings;

constexpr int WholeColumn = 1;
constexpr float AutoFixSeconds = 1;

int PutTypeOf(const GBuildBlockBase& build)
{
    return build.Info ? build.Info->PutType : 0;
}

/// "20木头，5石头"
std::string CostText(const GameTools::Resources& cost)
{
    std::vector<std::string> amounts;
    for (const auto& item : cost)
        amounts.push_back(fmt::format("{}{}", item.Value, Manager::GameTables().TBResource[item.Key].Name));
    return Engine::Join(amounts, "，");
}

} // namespace

// Gives the stored tile itself, not a copy, so callers can write to it; any_cast throws
// std::bad_any_cast if the tile holds another type.
GBlockInfo& GameModeDefault::GetBlockInfo(Vec2i xy) const
{
    return std::any_cast<GBlockInfo&>(Block->GetTileData(xy.x, xy.y));
}

GBlockInfo* GameModeDefault::GetFirstTile(GBuildBlockBase& build) const
{
    const auto tiles = BuildByGBlockInfo.GetValuesRaw(build);
    return tiles ? *tiles->begin() : nullptr;
}

bool GameModeDefault::IsAllowPlaced(Vec2i xy) const
{
    const GBlockInfo& tile = GetBlockInfo(xy);
    return tile.IsActive && !tile.HasBuilding();
}

bool GameModeDefault::IsAllowPlaced(const BuildRow& build, Vec2i xy) const
{
    return IsAllowTileBuild(xy, GetAdjacentBuilds(&build));
}

bool GameModeDefault::IsAllowPlacedAndCenter3(Vec2i xy) const
{
    return IsAllowPlaced(xy) && std::abs(xy.y - BoardRows::Center) <= 1;
}

bool GameModeDefault::IsAllowPlacedAndCenter(Vec2i xy) const
{
    return IsAllowPlaced(xy) && xy.y == BoardRows::Center;
}

// Type 2 picks from the centre row, type 1 from the centre row and the rows next to it, and other
// values from the whole board, among active tiles without a building in each case.
Vec2i GameModeDefault::GetRandomNotBuildCoordinate(int type) const
{
    return Block->GetRandomFilterCoordinate([&](Vec2i tile) {
        if (type == 2)
            return IsAllowPlacedAndCenter(tile);
        return type == 1 ? IsAllowPlacedAndCenter3(tile) : IsAllowPlaced(tile);
    });
}

// For a whole column only xy.x counts: on a board 5 rows high, (3, 2) calls back for (3, 0) to (3,
// 4).
void GameModeDefault::ForBuildPutXY(int type, const std::function<void(Vec2i)>& callback, Vec2i xy) const
{
    if (type != WholeColumn) {
        callback(xy);
        return;
    }
    for (int y = 0; y < Block->Y(); ++y)
        callback({xy.x, y});
}

bool GameModeDefault::IsPlacementAllowed(const BuildRow& info, Vec2i xy) const
{
    if (!IsAllowPlaced(info, xy))
        return false;
    const auto isTaken = [this](Vec2i tile) { return GetBlockInfo(tile).HasBuilding(); };
    if (info.PutType == WholeColumn && Block->AnyVertical(xy.x, isTaken)) {
        GameTools::Toast("放置失败");
        return false;
    }
    return true;
}

// With isJudgment, a building that has a table row can be refused, which yields null and leaves
// the board as it was. Without it, whatever stands on the covered tiles is removed to make room.
GBuildBlockBase* GameModeDefault::PutBuild(GBuildBlockBase& build, Vec2i xy, bool isJudgment)
{
    if (!Block->Contains(xy))
        throw std::out_of_range("a building cannot be placed off the board");
    if (isJudgment && build.Info && !IsPlacementAllowed(*build.Info, xy))
        return nullptr;

    const auto occupy = [&](Vec2i covered) {
        // Has to precede the new handle: RemoveBuild reads the tile's Build to learn what to
        // destroy, and would otherwise destroy the building being placed.
        RemoveBuild(covered);
        GBlockInfo& tile = GetBlockInfo(covered);
        tile.Build = build;
        BuildByGBlockInfo.Add(build, &tile);
    };
    ForBuildPutXY(PutTypeOf(build), occupy, xy);
    // A whole column runs occupy several times but gets one entry here, and the check keeps a
    // building from being listed twice.
    if (build.Info && !Tools::Has(TbBuildByGBuildBlockBases[build.Info], &build))
        TbBuildByGBuildBlockBases[build.Info].emplace_back(build);

    build.Node().SetParent(BuildBlock.Get());
    build.Node().SetLocalPosition(Vec3(Block->GetXY(xy), 0));
    build.OnGInit(xy, build.Info);
    IsUpdateBuildWork = true;
    Event::Bus().TriggerEvent(Event::AddBuildEvent{.Build = build, .Info = build.Info});
    return &build;
}

GBuildBlockAchieve* GameModeDefault::PutNewBuild(const BuildRow& info, Vec2i xy, bool isJudgment)
{
    // Judged before it is made: a wall brings a fighter with it, which would announce itself.
    if (!Block->Contains(xy) || (isJudgment && !IsPlacementAllowed(info, xy)))
        return nullptr;
    GBuildBlockAchieve* build = GameTools::ToGBuildBlockAchieve(info, BuildBlock.Get());
    if (build)
        PutBuild(*build, xy, false);
    return build;
}

// Expects the cost to have been taken already: when nothing is placed, the full cost goes back to
// Save.
bool GameModeDefault::PutPlayerBuild(const BuildRow& info, Vec2i position)
{
    GBuildBlockAchieve* site = PutNewBuild(info, position);
    if (site)
        site->SetStage(GBuildStage::Build);
    else
        Save->AddResources(GameTools::GetCost(info));
    return site != nullptr;
}

void GameModeDefault::RemoveBuild(Vec2i xy, bool isAutoFix)
{
    if (xy.x == NoTile.x || xy.y == NoTile.y)
        return;
    GBuildBlockBase* build = GetBlockInfo(xy).Build.Get();
    if (!build)
        return;

    // The board is whole again before the building's hook and the listeners look at it.
    const BuildRow* info = build->Info;
    for (GBlockInfo* tile : BuildByGBlockInfo.GetValues(build))
        tile->Build = nullptr;
    BuildByGBlockInfo.RemoveKey(build);
    if (info)
        std::erase(TbBuildByGBuildBlockBases[info], build);
    build->Node().Destroy();
    build->OnDestroyed();

    Event::Bus().TriggerEvent(Event::RemoveBuildEvent{.Info = info, .IsAutoFix = isAutoFix, .XY = xy});
    if (info && isAutoFix)
        Spawn(CurrentLife(), AutoFixRemoveBuild(info, xy));
    IsUpdateBuildWork = true;
}

bool GameModeDefault::RemoveBuild(GBuildBlockAchieve& achieve, bool isFillTuDiBuilds, bool isAutoFix)
{
    const GBlockInfo* tile = GetFirstTile(achieve);
    if (!tile) {
        Log::Warning("[GameModeDefault][RemoveBuild] 删除失败场景中没有当前建筑");
        return false;
    }
    RemoveBuild(tile->XY, isAutoFix);
    if (isFillTuDiBuilds)
        Spawn(CurrentLife(), FillTuDiBuilds(false));
    return true;
}

Task<> GameModeDefault::AutoFixRemoveBuild(const BuildRow* info, Vec2i xy)
{
    co_await Delay(AutoFixSeconds);
    const GameTools::Resources& cost = GameTools::GetCost(*info);
    // The order matters: a taken tile ends the chain before anything is paid, and if placing fails
    // after payment PutPlayerBuild refunds it. A free building is rebuilt without a message. With
    // a cost of 20木头 and 5石头 the message reads 自动消耗20木头，5石头修复 followed by the building's name.
    if (IsAllowPlaced(xy) && Save->MinsResources(cost) && PutPlayerBuild(*info, xy) && !cost.empty())
        GameTools::Toast("自动消耗" + CostText(cost) + "修复" + info->Name);
}

Buildings GameModeDefault::GetBuildsByInfo(std::string_view key) const
{
    Buildings found;
    for (const Handle<GBuildBlockBase>& build : BuildByGBlockInfo.GetAllKeysRaw()) {
        if (build && build->HasKey(key))
            found.push_back(build.Get());
    }
    return found;
}

GBuildBlockBase* GameModeDefault::GetNearestBuild(Vec2i xy, std::string_view key) const
{
    const Buildings candidates = GetBuildsByInfo(key);
    // Measures from each building's own XY, even when it fills a column; from (0, 0) a building at
    // (3, 4) is 5 away. On a tie the first candidate wins, and no candidate gives null.
    const auto distance = [&](const GBuildBlockBase* build) { return glm::distance(Vec2(build->XY), Vec2(xy)); };
    return candidates.empty() ? nullptr : *std::ranges::min_element(candidates, {}, distance);
}

Buildings GameModeDefault::GetTbBuildByGBuildBlockBases(const BuildRows& builds) const
{
    Buildings found;
    for (const BuildRow* row : builds) {
        const auto* placed = TbBuildByGBuildBlockBases.Find(row);
        if (!placed)
            continue;
        for (const Handle<GBuildBlockBase>& build : *placed) {
            if (build)
                found.push_back(build.Get());
        }
    }
    return found;
}

// One shared code is enough: a row with {2, 5} matches {5, 7}, while an empty list matches no row.
Buildings GameModeDefault::GetTbBuildByGBuildBlockByClassifiedsId(const std::vector<int>& classifieds) const
{
    const auto sharesCode = [&](const BuildRow& row) {
        return std::ranges::find_first_of(row.Classifieds, classifieds) != row.Classifieds.end();
    };
    return GetTbBuildByGBuildBlockBases(Tools::RowsWhere(Manager::GameTables().TBBuild.DataList, sharesCode));
}

// Returns the live list, which PutBuild and RemoveBuild change; do not call them for this row
// while looping over it. Entries are handles and need testing before use.
const std::vector<Handle<GBuildBlockBase>>& GameModeDefault::GetTbBuildByGBuildBlockBaseList(const BuildRow& build)
{
    return TbBuildByGBuildBlockBases[&build];
}

} // namespace Game::Modes::Default
