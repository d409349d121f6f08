/*
 * Fills the board of a new run, with one entry method for the Vikings and one for the other
 * countries. Both place the resources of PlanOf first, and PutResources notes in _anchors where
 * the marked ones landed. The camps then look for a tile beside those anchors through TileBeside,
 * so the resources must come before them. NoTile and null pass through the helpers: a building
 * that was not placed is neither finished nor staffed. Population comes after the buildings, and
 * decorations fill border tiles that are still free.
 */
#include "game/flow/starting_map.h"

#include "config/config_manager.h"
#include "config/keys.h"
#include "engine/core/random.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"

namespace Game::General::Procedures::Default {
namespace {

using namespace Manager::BuildKeys;
using Anchor = StartingMap::Anchor;
using Plan = StartingMap::Plan;
using Resource = StartingMap::Resource;

constexpr std::array<std::string_view, 3> Ruins{FeiXu1, FeiXu2, FeiXu3};
constexpr std::array<std::string_view, 5> Decorations{"1301", "1302", "1303", "1304", "1305"};

/// The types of `GetRandomNotBuildCoordinate`.
constexpr int ThreeMiddleRows = 1;
constexpr int MiddleRow = 2;

// Needs at least one key. A single key is returned without a draw, so a fixed resource uses up no
// random number.
std::string_view AnyOf(std::span<const std::string_view> keys)
{
    return keys.size() == 1 ? keys.front() : keys[Engine::Random::Range(0, static_cast<int>(keys.size()))];
}

// The outer index is the stage, and the inner order is the order of placing. An anchored entry has
// the same key as its plain twin but also records its tile. Anchors occur in stage 0 alone, so the
// first buildings end up near them, and a role occurs at most once in a plan.
Plan PlanOf(std::string_view country)
{
    const Resource stone{{DaShiDui}}, iron{{TieKuangDong}}, coal{{MeiKuangDong}}, gold{{JinKuangDong}};
    const Resource orchard{{GuoLin1}}, grass{{CaoChang}};
    const Resource stoneAnchor{{DaShiDui}, Anchor::Stone}, boarAnchor{{YeZhuLin}, Anchor::Boar};
    const Resource orchardAnchor{{GuoLin1}, Anchor::Orchard}, forestAnchor{{SenLin1}, Anchor::Forest};

    if (CountryHelper::IsWeiJing(country)) {
        return {{orchardAnchor, orchard, boarAnchor, stone},
                {iron, stone, orchard},
                {iron, orchard},
                {coal, orchard},
                {gold, orchard}};
    }
    if (CountryHelper::IsHanGuo(country)) {
        const Resource green{{GuoLin1, CaoChang}}, grassAnchor{{CaoChang}, Anchor::Grassland};
        return {{stoneAnchor, grassAnchor, grass, orchardAnchor, forestAnchor, green, green, green},
                {green, green, stone, stone, iron, iron},
                {green, green, iron, iron},
                {iron, iron, coal, coal},
                {grass, iron, gold, gold}};
    }
    const Resource wood{{GuoLin1, SenLin1, YeZhuLin}};
    Plan plan{{stoneAnchor, boarAnchor, orchardAnchor, forestAnchor, wood, wood, wood, wood},
              {wood, wood, stone, stone, iron, iron},
              {wood, wood, iron, iron},
              {iron, iron, coal, coal},
              {wood, iron, gold, gold}};
    if (CountryHelper::IsHuaXia(country))
        plan[0] = {stoneAnchor, boarAnchor, orchard, orchardAnchor, forestAnchor, wood, wood, wood};
    return plan;
}

} // namespace

void StartingMap::OnDefaultGuoJiaStartGame()
{
    const std::string country = _mode.Save->GetCountry();
    PutResources(PlanOf(country), [this](int stage) { return RandomResourcesNotBuildCoordinate(stage); });
    PutRuinsAndStatues([](Vec2i tile) { return tile.y == 1 || tile.y == 5; });
    // They keep the tiles for the quarry and the hunting camp, until the tutorial asks for those.
    if (_mode.Save->GetIsTutorial()) {
        Put(AnyOf(Ruins), TileBeside(Anchor::Stone));
        // The IsHanGuo plan has no Boar anchor, so there TileBeside answers NoTile.
        Put(AnyOf(Ruins), TileBeside(Anchor::Boar));
    }

    GBuildBlockAchieve* loggingCamp = PutFinished(FaMuYingDi, TileBeside(Anchor::Forest));
    GBuildBlockAchieve* gatheringCamp = PutFinished(CaiJiYingDi, TileBeside(Anchor::Orchard));
    if (CountryHelper::IsHuaXia(country))
        PutHuaXiaExtras(gatheringCamp);
    // Among the plans used here, just the IsHanGuo one sets the Grassland anchor; other countries
    // get no ranch.
    GBuildBlockAchieve* ranch = PutFinished(MuChang, TileBeside(Anchor::Grassland));
    PutMarketAndHouse();
    for (GBuildBlockAchieve* building : {gatheringCamp, loggingCamp, ranch})
        Staff(building);
    PutWorkshopAndPeople();

    for (int x = 0; x < _mode.Block->X(); ++x) {
        // Both ends of the column must be free, so decorations come in pairs, above and below.
        if (IsFree({x, 0}) && IsFree({x, LastRow()})) {
            Put(AnyOf(Decorations), {x, 0});
            Put(AnyOf(Decorations), {x, LastRow()});
        }
    }
}

void StartingMap::OnWeiJinGuoJiaStartGame()
{
    const GBlockGeneral& board = *_mode.Block;
    // Fills row 0 before anything else, which leaves the last row for the resources.
    for (int x = 0; x < board.X(); ++x) {
        if (IsFree({x, 0}))
            Put(WeiJinZiYuan, {x, 0});
    }
    PutResources(PlanOf(CountryType::维京), [&](int stage) {
        const auto tiles = board.GetTileData(
            [&](Vec2i tile) { return tile.y == LastRow() && IsInStage(tile.x, stage) && IsFree(tile); });
        // Takes the first tile of the list instead of drawing one, so the resources of a stage
        // fill its free tiles in the order GetTileData gives them.
        return tiles.empty() ? NoTile : tiles.front();
    });

    GBuildBlockAchieve* gatheringCamp = PutFinished(CaiJiYingDi, TileBeside(Anchor::Orchard));
    // This plan has no Forest anchor, so the logging camp goes beside the boars.
    GBuildBlockAchieve* loggingCamp = PutFinished(FaMuYingDi, TileBeside(Anchor::Boar));
    PutRuinsAndStatues([](Vec2i tile) { return tile.y == 5; });
    GBuildBlockAchieve* hut = Put(YuMinXiaoWu, RandomSpecifyVacantLot(0, [](Vec2i tile) { return tile.y == 1; }));
    // The cast also fails for null, so a hut that found no tile is passed over.
    if (dynamic_cast<GBuildBlockBuilder*>(hut))
        hut->BuildSuccess();
    PutMarketAndHouse();
    for (GBuildBlockAchieve* building : {hut, gatheringCamp, loggingCamp})
        Staff(building);
    PutWorkshopAndPeople();

    for (int x = 0; x < board.X(); ++x) {
        if (IsFree({x, LastRow()}))
            Put(AnyOf(Decorations), {x, LastRow()});
    }
}

Vec2i StartingMap::RandomResourcesNotBuildCoordinate(int stage) const
{
    return RandomSpecifyVacantLot(stage, [this](Vec2i tile) { return tile.y == 0 || tile.y == LastRow(); });
}

Vec2i StartingMap::RandomSpecifyVacantLot(int stage, const TileTest& rowFilter) const
{
    return _mode.Block->GetRandomFilterCoordinate(
        [&](Vec2i tile) { return IsInStage(tile.x, stage) && IsFree(tile) && rowFilter(tile); });
}

Vec2i StartingMap::RandomPutNotBuildCross(Vec2i tile, const TileTest& filter) const
{
    for (const Vec2i& offset : GBlockGeneral::CrossOffsets) {
        const Vec2i neighbour = tile + offset;
        // Contains comes first, so IsAllowPlaced is not asked about a tile off the board. An empty
        // filter must be skipped, since calling it would throw.
        if (_mode.Block->Contains(neighbour) && _mode.IsAllowPlaced(neighbour) && (!filter || filter(neighbour)))
            return neighbour;
    }
    return NoTile;
}

bool StartingMap::IsFree(Vec2i tile) const
{
    return !_mode.GetBlockInfo(tile).HasBuilding();
}

bool StartingMap::IsInStage(int column, int stage) const
{
    const std::vector<int>& walls = _mode.YesStageXTile;
    // The wall columns bound the stages and belong to none. With walls at 6 and 12, stage 0 is
    // columns 0 to 5 and stage 1 is columns 7 to 11. A stage without a wall makes at() throw.
    return column < walls.at(stage) && (stage == 0 || column > walls[stage - 1]);
}

int StartingMap::LastRow() const
{
    return _mode.Block->Y() - 1;
}

int StartingMap::LastStage() const
{
    // Gives -1 without walls, and the loops over stages then do not run.
    return static_cast<int>(_mode.YesStageXTile.size()) - 1;
}

Vec2i StartingMap::TileBeside(Anchor anchor) const
{
    const std::optional<Vec2i>& tile = _anchors[static_cast<std::size_t>(anchor)];
    return tile ? RandomPutNotBuildCross(*tile) : NoTile;
}

GBuildBlockAchieve* StartingMap::Put(std::string_view key, Vec2i tile, bool isJudgment) const
{
    return _mode.PutNewBuild(Manager::GameTables().TBBuild[key], tile, isJudgment);
}

GBuildBlockAchieve* StartingMap::PutFinished(std::string_view key, Vec2i tile, bool isJudgment) const
{
    GBuildBlockAchieve* building = Put(key, tile, isJudgment);
    return building ? &building->BuildSuccess() : nullptr;
}

void StartingMap::Staff(GBuildBlockAchieve* building) const
{
    if (building)
        _mode.WriteBuildAssignWorkers(*building, building->JuMinWorkerMax());
}

void StartingMap::PutResources(const Plan& plan, const std::function<Vec2i(int stage)>& pickTile)
{
    // Starts at the last stage that both the board and the plan have: with three walls and a plan
    // of five stages, that is stage 2.
    for (int stage = std::min(LastStage(), static_cast<int>(plan.size()) - 1); stage >= 0; --stage) {
        for (const Resource& resource : plan[stage]) {
            const Vec2i tile = pickTile(stage);
            // The tile is recorded only if the resource really stands there; otherwise the anchor
            // stays empty and nothing is built beside it.
            if (Put(AnyOf(resource.Keys), tile) && resource.Role != Anchor::None)
                _anchors[static_cast<std::size_t>(resource.Role)] = tile;
        }
    }
}

void StartingMap::PutRuinsAndStatues(const TileTest& isRuinRow) const
{
    const std::string statue = CountryHelper::GetPoSunKey(_mode.Save->GetCountry());
    // Stage 0 is left out, so the starting land gets no ruin or statue from here.
    for (int stage = LastStage(); stage >= 1; --stage) {
        const Vec2i lot = RandomSpecifyVacantLot(stage, isRuinRow);
        Put(AnyOf(Ruins), lot);
        if (stage == 1 || stage == 3)
            Put(statue, RandomSpecifyVacantLot(stage, [](Vec2i tile) { return tile.y == 2 || tile.y == 4; }));
    }
}

void StartingMap::PutHuaXiaExtras(const GBuildBlockAchieve* gatheringCamp) const
{
    const auto ifAllowed = [this](Vec2i tile) { return _mode.IsAllowPlaced(tile) ? tile : NoTile; };
    // Same column as the camp, one row further in: a camp in row 1 gives row 2, and one in row 5
    // gives row 4.
    if (gatheringCamp)
        Staff(PutFinished(GuanFu, ifAllowed({gatheringCamp->XY.x, gatheringCamp->XY.y == 1 ? 2 : 4})));
    // PutFinished is told not to ask the placement rules, so ifAllowed asks about the tile
    // beforehand.
    PutFinished(ShiHuanXiang, ifAllowed({2, 3}), false);
    PutFinished(ZhuangChang, RandomSpecifyVacantLot(0, [](Vec2i tile) { return tile.y >= 2 && tile.y <= 4; }), false);
}

void StartingMap::PutMarketAndHouse() const
{
    const std::string house = _mode.GetMinZhai();
    // Without the market among the available buildings, the house gets a random tile of its own.
    // With it, the house depends on the market: if the market cannot be placed, neither is built.
    if (!Tools::Has(_mode.GetAvailableBuildings(), &Manager::GameTables().TBBuild[ShiChang]))
        PutFinished(house, _mode.GetRandomNotBuildCoordinate(ThreeMiddleRows));
    else if (const GBuildBlockAchieve* market = PutFinished(ShiChang, _mode.GetRandomNotBuildCoordinate(MiddleRow)))
        PutFinished(house, RandomPutNotBuildCross(market->XY, [](Vec2i tile) { return tile.y >= 1 && tile.y <= 5; }));
}

void StartingMap::PutWorkshopAndPeople() const
{
    Staff(PutFinished(JianZhuGongFang, _mode.GetRandomNotBuildCoordinate(ThreeMiddleRows)));
    // Comes last, so the maximum is read with the houses and the workshop in place.
    _mode.SetRenKo(_mode.MaxRenKo());
}

} // namespace Game::General::Procedures::Default
