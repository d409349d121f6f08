/*
 * Answers board questions for the triggers by walking the running mode's index or tiles and
 * collecting the buildings that pass. The first two functions make tests, which the list functions
 * then put to each candidate through KeepIf. The results are raw pointers into the board, gathered
 * afresh on each call.
 */
#include "game/triggers/board_queries.h"

#include "game/board/g_block_general.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/game_mode_default.h"

#include <algorithm>

namespace Game::Trigger {
namespace {

// A null block fails the cast and is dropped; the test is reached only by buildings whose Info is
// set.
void KeepIf(GBuildBlockBase* block, const BuildingTest& test, std::vector<GBuildBlockAchieve*>& kept)
{
    if (auto* building = dynamic_cast<GBuildBlockAchieve*>(block); building && building->Info && test(*building))
        kept.push_back(building);
}

} // namespace

// The test owns its keys, so it may outlive the caller's list. An empty list matches nothing.
BuildingTest KeyIn(std::vector<std::string> keys)
{
    return [keys = std::move(keys)](const GBuildBlockBase& building) {
        return std::any_of(keys.begin(), keys.end(), [&](const std::string& key) { return building.HasKey(key); });
    };
}

BuildingTest ClassIn(std::vector<int> classes)
{
    return [classes = std::move(classes)](const GBuildBlockBase& building) {
        return std::any_of(classes.begin(), classes.end(), [&](int code) { return building.HasClass(code); });
    };
}

std::vector<GBuildBlockAchieve*> PlacedBuildings(const BuildingTest& test)
{
    std::vector<GBuildBlockAchieve*> found;
    for (const auto& block : GameModeDefault::Running().BuildByGBlockInfo.GetAllKeys())
        KeepIf(block.Get(), test, found);
    return found;
}

std::vector<GBuildBlockAchieve*> Neighbours(GBuildBlockBase& building, Around around, const BuildingTest& test)
{
    std::vector<GBuildBlockAchieve*> found;
    const GameModeDefault& mode = GameModeDefault::Running();
    for (GBuildBlockBase* block :
         around == Around::Cross ? mode.GetBuildsCross(building) : mode.GetBuildsSquare(building))
        KeepIf(block, test, found);
    return found;
}

std::vector<GBuildBlockAchieve*> BuildingsInRange(const GBuildBlockBase& source, int range)
{
    std::vector<GBuildBlockAchieve*> found;
    GameModeDefault& mode = GameModeDefault::Running();
    // Runs per tile, so a building met on several tiles is listed several times.
    const auto visit = [&](Vec2i tile) {
        if (auto* building = mode.GetBlockInfo(tile).Build.As<GBuildBlockAchieve>(); building && building->IsActivate)
            found.push_back(building);
    };
    // The sign of the range is ignored: from (5, 5), both 2 and -2 span (3, 3) to (7, 7).
    if (range == 0)
        mode.Block->ForCross(source.XY, visit);
    else
        mode.Block->ForMinMax(visit, source.XY - std::abs(range), source.XY + std::abs(range));
    return found;
}

} // namespace Game::Trigger
