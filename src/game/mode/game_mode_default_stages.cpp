/*
 * Moves the town from stage to stage and works out which buildings can be built or recommended at
 * the current one. SetStageIndex stores the index, activates the tiles up to the new stage's wall,
 * and spawns a task that replaces the walls already passed and fills empty tiles with land. The
 * stage index in the save is the shared state: the town's extent, the stage limits and the
 * recommendations are read from it, so it has to be set before any of them is asked for.
 */
#include "config/config_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "foundation/tools/list_tools.h"
#include "game/board/g_tooltip_block.h"
#include "game/buildings/wall_builds.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_tools.h"
#include "game/mode/template_paths.h"

namespace Game::Modes::Default {
namespace {

namespace Keys = Manager::BuildKeys;
using Buildings = GameModeDefault::Buildings;
using BuildRows = GameModeDefault::BuildRows;

constexpr Vec2i FirstTownTile{0, BoardRows::FirstOfTown};
// Stands for "no limit" both in a building's LimitStageIndex and in a recommendation's
// StageInvalid.
constexpr int NoStageLimit = -1;

// The pace of a stage's opening, in seconds of game time.
constexpr float BeforeWallGoes = 0.05f;
constexpr float AfterWallGoes = 0.2f;
constexpr float BetweenLandTiles = 0.1f;
constexpr float BeforeRescan = 0.02f;

const cfg::data::Build& Row(std::string_view key)
{
    return Manager::GameTables().TBBuild[key];
}

} // namespace

void GameModeDefault::OnStartStage()
{
    for (int stage = 0; stage < std::ssize(YesStageXTile); ++stage) {
        const Vec2i gate(YesStageXTile[stage], BoardRows::Center);
        // An occupied gate tile is left alone, so a wall already standing there is not replaced by
        // the default one.
        if (GetBlockInfo(gate).Build)
            continue;
        if (GBuildBlockAchieve* wall = PutNewBuild(GetDefaultStageChengQiang(stage), gate))
            wall->BuildSuccess();
    }
}

const cfg::data::Build& GameModeDefault::GetDefaultStageChengQiang(int stage)
{
    switch (stage) {
    case 0:
        return Row(Keys::MuChengQiang);
    case 2:
        return Row(Keys::PoSunShiQiang);
    case 3:
        return Row(Keys::PoSunZhuanQiang);
    case 4:
        return Row(Keys::PoSunKuLouZhuanQiang);
    // Covers stage 1 and also any stage past 4, so further columns in YesStageXTile still get a
    // wall.
    default:
        return Row(Keys::PoSunMuQiang);
    }
}

void GameModeDefault::SetStageIndex(int index, bool isDelayAnim)
{
    // The check comes before any change, so a bad index leaves the save and the board as they
    // were.
    if (index < 0 || index >= std::ssize(YesStageXTile))
        throw std::out_of_range(fmt::format("there is no stage {}", index));
    // Must come first: LastTownTile, used below and in the spawned task, reads the index back from
    // the save.
    Save->SetStageIndex(index);
    Event::Bus().TriggerEvent<Event::GameStageIndexUpdate>();
    ActiveBuildTileMinMax(FirstTownTile, LastTownTile());
    Spawn(CurrentLife(), ChangeStage(index, isDelayAnim));
}

// Goes through all earlier columns, not just the last one, so jumping over stages also works. With
// the animation, index 2 waits 2 × (0.05 + 0.2) = 0.5 seconds before the land is filled, even
// where the walls went earlier.
Task<> GameModeDefault::ChangeStage(int index, bool isDelayAnim)
{
    for (int passed = 0; passed < index; ++passed) {
        if (isDelayAnim)
            co_await Delay(BeforeWallGoes);
        ClearPassedWall(YesStageXTile[passed]);
        if (isDelayAnim)
            co_await Delay(AfterWallGoes);
    }
    co_await FillTuDiBuilds(isDelayAnim);
}

void GameModeDefault::ClearPassedWall(int column)
{
    const Handle<GBuildBlockBase> wall = GetBlockInfo(column, BoardRows::Center).Build;
    // Columns cleared by an earlier stage change hold no wall any more; returning here keeps a
    // repeated pass from placing the border pieces again.
    if (!wall.As<ChengQiangBuild>() && !wall.As<PoSunChengQiangBuild>())
        return;
    // The effect takes its position from the wall, so it has to be added before the wall is
    // removed.
    AddSceneEffect(EffectTypes::TypeMap().at(EffectTypes::Types::PutBuild_城墙放置效果), wall->Node().Position());
    RemoveBuild(*wall.As<GBuildBlockAchieve>(), false);

    const bool isCoast = CountryHelper::IsWeiJing(Save->GetCountry());
    PutNewBuild(Row(Keys::PoSunCeMeng), {column, BoardRows::TopBorder});
    PutNewBuild(Row(isCoast ? Keys::WeiJinZiYuan : Keys::PoSunCeMeng), {column, BoardRows::BottomBorder});
}

// The town ends one column left of the current stage's wall: with that wall at x = 10, the last
// column is 9.
Vec2i GameModeDefault::LastTownTile() const
{
    return {YesStageXTile.at(Save->GetStageIndex()) - 1, BoardRows::LastOfTown};
}

void GameModeDefault::ActiveBuildTileMinMax(Vec2i min, Vec2i max)
{
    const auto setActive = [this](Vec2i xy, bool isActive) {
        GBlockInfo& tile = GetBlockInfo(xy);
        tile.IsActive = isActive;
        tile.Tooltip->Node().SetActive(isActive);
    };
    // Everything is switched off first, so the outcome depends on the given range alone and not on
    // what was active before.
    Block->For([&](Vec2i tile) { setActive(tile, false); });
    Block->ForMinMax([&](Vec2i tile) { setActive(tile, true); }, min, max);
}

Task<> GameModeDefault::FillTuDiBuilds(bool isDelayAnim)
{
    std::vector<Vec2i> town;
    // The tiles are collected first because the loop below has to wait between them, and a
    // co_await inside the callback would suspend the callback instead of this task. The list also
    // stays fixed if the stage changes during a wait.
    Block->ForMinMax([&town](Vec2i tile) { town.push_back(tile); }, FirstTownTile, LastTownTile());
    for (const Vec2i& tile : town) {
        if (isDelayAnim && !GetBlockInfo(tile).Build)
            co_await Delay(BetweenLandTiles);
        // The player may have built here during the wait.
        if (GetBlockInfo(tile).Build)
            continue;
        SceneObject& land = GameTools::Instantiate(TemplatePaths::Block("TuDiBuild"), BuildBlock.Get());
        PutBuild(land.RequireComponent<GBuildBlockBase>(), tile);
        AddSceneEffect(EffectTypes::TypeMap().at(EffectTypes::Types::PutBuild_放置效果), land.Position());
    }
    co_await Delay(BeforeRescan);
    Event::Bus().TriggerEvent<Event::UpdateAstarEvent>();
}

// The wall furthest right by scene position, or null if there is none. With `isBanBuild`, walls
// that have not reached Completion are passed over.
GBuildBlockAchieve* GameModeDefault::GetChengQiang(bool isBanBuild) const
{
    GBuildBlockAchieve* rightMost = nullptr;
    for (GBuildBlockBase* build : GetTbBuildByGBuildBlockByClassifiedsId({Manager::BuildType::ChengQiang})) {
        auto* wall = dynamic_cast<GBuildBlockAchieve*>(build);
        if (!wall || (isBanBuild && wall->Stage() != GBuildStage::Completion))
            continue;
        if (!rightMost || wall->Node().Position().x > rightMost->Node().Position().x)
            rightMost = wall;
    }
    return rightMost;
}

Buildings GameModeDefault::GetAllPoSunChengQiang() const
{
    return GetTbBuildByGBuildBlockBases({&Row(Keys::PoSunMuQiang), &Row(Keys::PoSunShiQiang),
                                         &Row(Keys::PoSunZhuanQiang), &Row(Keys::PoSunKuLouZhuanQiang)});
}

GBuildBlockBase* GameModeDefault::GetOnePoSunChengQiang() const
{
    const Buildings pieces = GetAllPoSunChengQiang();
    const auto column = [](const GBuildBlockBase* piece) { return piece->XY.x; };
    // The piece in the lowest column; the empty check is needed because min_element would return
    // the end, which must not be dereferenced.
    return pieces.empty() ? nullptr : *std::ranges::min_element(pieces, {}, column);
}

// The row's address is kept and later compared with rows of TBBuild, so `build` must be the
// table's own row.
void GameModeDefault::AddUnlockBuild(std::string_view key, const BuildRow& build)
{
    _unlockBuilds.Add(key, &build);
    Event::Bus().TriggerEvent<Event::UpdateUnlockBuilds>();
}

void GameModeDefault::RemoveUnlockBuild(std::string_view key)
{
    _unlockBuilds.Remove(key);
    Event::Bus().TriggerEvent<Event::UpdateUnlockBuilds>();
}

int GameModeDefault::CountPlaced(const BuildRow& build) const
{
    const auto* placed = TbBuildByGBuildBlockBases.Find(&build);
    return placed ? static_cast<int>(placed->size()) : 0;
}

int GameModeDefault::GuanFuBuildableCount() const
{
    const BuildRow& office = Row(Keys::GuanFu);
    // Each stage allows one more: with MaxSceneCount 1, stage index 2 and one placed, 1 + 2 - 1 =
    // 2 can still be built. The floor of 0 covers a town that already has more than the limit.
    return std::max(0, office.MaxSceneCount + Save->GetStageIndex() - CountPlaced(office));
}

BuildRows GameModeDefault::GetAvailableBuildings() const
{
    const BuildRows unlocked = _unlockBuilds.Values();
    const auto isBelowLimit = [this](const BuildRow& row) {
        if (row.MaxSceneCount < 0)
            return true;
        return row.Key == Keys::GuanFu ? GuanFuBuildableCount() > 0 : CountPlaced(row) < row.MaxSceneCount;
    };
    return Tools::RowsWhere(Manager::GameTables().TBBuild.DataList, [&](const BuildRow& row) {
        const bool isUnlocked = row.IsUnlock || Tools::Has(unlocked, &row);
        // LimitStageIndex counts from 1 while the saved index counts from 0, so a limit of 1 means
        // stage index 0.
        const bool isItsStage = row.LimitStageIndex == NoStageLimit || row.LimitStageIndex - 1 == Save->GetStageIndex();
        return isUnlocked && isItsStage && isBelowLimit(row) && IsForCountry(row.Country);
    });
}

BuildRows GameModeDefault::GetRecommendBuildings() const
{
    // Each building that stands answers one recommendation of its row; the wall that the run began with does not.
    SlotMap<const BuildRow*, std::size_t> standing;
    for (const auto& [row, placed] : TbBuildByGBuildBlockBases) {
        const bool isFirstWall =
            row->Key == Keys::MuChengQiang && !placed.empty() && placed[0]->XY.x == YesStageXTile[0];
        standing[row] = isFirstWall ? 0 : placed.size();
    }

    const BuildRows available = GetAvailableBuildings();
    const std::string country = Save->GetCountry();
    const int stage = Save->GetStageIndex();
    BuildRows recommended;
    for (const auto& advice : Manager::GameTables().TBBuildRecommend.DataList) {
        const bool isItsStage =
            advice.StageActivate <= stage && (advice.StageInvalid == NoStageLimit || advice.StageInvalid >= stage);
        if (advice.Country != country || advice.Wave != Save->GetLevel() || !isItsStage)
            continue;
        const BuildRow* row = &Row(advice.Build);
        // Checked before the count below, so advice for an unavailable building does not use up
        // one that stands.
        if (!Tools::Has(available, row))
            continue;
        // If the same building is advised twice and one stands, the first advice uses it up and
        // the second is recommended.
        if (standing[row] > 0)
            --standing[row];
        else
            recommended.push_back(row);
    }

    const BuildRows defaults = CountryHelper::GetDefaultBuilds(country);
    // Pads the list to at least as many entries as there are defaults: with three defaults and one
    // recommendation, the first two defaults are added. At most defaults.size() steps are taken,
    // so `next` cannot run past the end.
    for (auto next = defaults.begin(); recommended.size() < defaults.size(); ++next)
        recommended.push_back(*next);
    return recommended;
}

} // namespace Game::Modes::Default
