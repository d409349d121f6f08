/*
 * Answers the planners' questions about the running game: its stage, stocks, beds, jobs, buildings
 * and tiles. It only reads, and nearly all of it goes through Mode, so a game has to be running.
 * Tile questions rest on At, which turns a bare or outlying tile into null, and on KeyAt, which
 * turns that into an empty key, so that callers can probe neighbours freely. The pointers and
 * views handed out belong to the game and should be fetched anew after a building is removed.
 */
#include "support/game/player/town.h"

#include "config/config_manager.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "gas/game/attribute_sets.h"

namespace Player::Town {

GameModeDefault& Mode()
{
    return GameModeDefault::Running();
}

const cfg::data::Build& Row(std::string_view key)
{
    return Manager::GameTables().TBBuild[key];
}

std::string Country()
{
    return Mode().Save->GetCountry();
}

int Stage()
{
    return Mode().Save->GetStageIndex();
}

int WavesBeaten()
{
    return Mode().Save->GetLevelIndex();
}

int State()
{
    return Mode().GetProcedure<DBattleStageProcedure>().CurrentState();
}

float SecondsToNextWave()
{
    // Waves count from 0, so the number beaten is also the index of the next one. The result is
    // negative once that wave is overdue.
    const int due = Mode().GetProcedure<DBattleStageProcedure>().GetLevelTime(WavesBeaten());
    return static_cast<float>(due) - Mode().GetTime();
}

int Stock(std::string_view resource)
{
    return Mode().Save->GetResource(resource);
}

int Food()
{
    // The fraction is dropped: 12.9 counts as 12.
    return static_cast<int>(Mode().Attribute().GShiWuZhi.CurrentValue());
}

int Beds()
{
    return static_cast<int>(Mode().Attribute().GJuMinMax.CurrentValue());
}

int Jobs()
{
    // Sums the places for workers, filled or not. A workplace that is not set to work adds none.
    int jobs = 0;
    for (const GBuildBlockBuilder* build : Workplaces())
        jobs += build->IsWorker() ? build->JuMinWorkerMax() : 0;
    return jobs;
}

std::vector<GBuildBlockBuilder*> Workplaces()
{
    std::vector<GBuildBlockBuilder*> workplaces;
    for (GBuildBlockBase* build : Mode().GetCityBuilds()) {
        auto* builder = dynamic_cast<GBuildBlockBuilder*>(build);
        // Houses and other buildings without places for workers are left out.
        if (builder && builder->JuMinWorkerMax() > 0)
            workplaces.push_back(builder);
    }
    return workplaces;
}

int Count(std::string_view key)
{
    return static_cast<int>(Mode().GetBuildsByInfo(key).size());
}

bool IsBuilding()
{
    bool isBuilding = false;
    // The walk covers the whole board, and a find on one tile is kept through the rest.
    Mode().Block->For([&](Vec2i tile) { isBuilding |= At(tile) && At(tile)->Stage() == GBuildStage::Build; });
    return isBuilding;
}

bool IsOffered(std::string_view key)
{
    // Compares rows by address, so it depends on Row returning the very objects that the game
    // lists.
    return Tools::Has(Mode().GetAvailableBuildings(), &Row(key));
}

GBuildBlockAchieve* At(Vec2i tile)
{
    const Vec2i size = Mode().Block->XYCount;
    // Must come before the lookup below, because callers ask about the sides of edge tiles.
    if (tile.x < 0 || tile.y < 0 || tile.x >= size.x || tile.y >= size.y)
        return nullptr;
    auto* build = Mode().GetBlockInfo(tile).Build.As<GBuildBlockAchieve>();
    // A building without its configuration row counts as none, so callers may read Info without a
    // check.
    return build && build->Info ? build : nullptr;
}

std::string_view KeyAt(Vec2i tile)
{
    const GBuildBlockAchieve* build = At(tile);
    return build ? std::string_view(build->Info->Key) : std::string_view();
}

bool IsFree(Vec2i tile)
{
    // A neighbour of the leftmost column can have a negative x, which is refused before the game
    // is asked.
    return tile.x >= 0 && Mode().IsAllowPlaced(tile);
}

std::array<Vec2i, 4> Sides(Vec2i tile)
{
    // The tiles are not checked against the board, so they may lie outside it.
    return {tile + Vec2i(0, 1), tile + Vec2i(1, 0), tile - Vec2i(0, 1), tile - Vec2i(1, 0)};
}

std::vector<Vec2i> AllowedTiles(std::string_view key)
{
    constexpr int shoreRow = 1;
    constexpr std::array<std::string_view, 4> docks{"1602", "1603", "1604", "1605"};

    std::vector<Vec2i> tiles = Mode().GetAllowTiles(Row(key));
    // For this country only the four listed docks may use the shore row; any other building loses
    // those tiles.
    if (CountryHelper::IsWeiJing(Country()) && !Tools::Has(docks, key))
        std::erase_if(tiles, [](Vec2i tile) { return tile.y == shoreRow; });
    return tiles;
}

} // namespace Player::Town
