#include "config/config_manager.h"
#include "config/keys.h"
#include "engine/core/log.h"
#include "foundation/events/building_events.h"
#include "foundation/events/event_manager.h"
#include "foundation/tools/list_tools.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/flow/d_scene_generation_procedure.h"
#include "game/flow/run_tools.h"
#include "game/flow/starting_map.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_default.h"

namespace Game::General::Procedures::Default {
namespace {

using RunTools::Mode;

bool IsWall(const cfg::data::Build& row)
{
    return Tools::Has(row.Classifieds, Manager::BuildType::ChengQiang);
}

bool FitsBoard(const cfg::data::Build& row, Vec2i tile)
{
    return Mode().Block->Contains(tile) && (!IsWall(row) || Tools::Has(Mode().YesStageXTile, tile.x));
}

/// The row of what was put up, or null when the entry was skipped.
const cfg::data::Build* Restore(const Save::BuildInfoSave& saved)
{
    const cfg::data::Build* row = Manager::GameTables().TBBuild.GetOrDefault(*saved.Info);
    if (!row) {
        Log::Info("OnContinueGame Null : " + *saved.Info);
        return nullptr;
    }
    const Vec2i tile(saved.X, saved.Y);
    // A damaged record may put a building off the board or a wall between the wall columns; that entry is left out.
    if (!FitsBoard(*row, tile)) {
        Log::Warning("OnContinueGame: {} cannot stand at ({}, {})", row->Key, tile.x, tile.y);
        return nullptr;
    }

    // A later entry on a tile that an earlier one took replaces it, as placing there always does.
    GBuildBlockAchieve* placed = Mode().PutNewBuild(*row, tile, false);
    if (!placed)
        return nullptr;
    GBuildBlockAchieve& building = *placed;
    if (const auto stage = static_cast<GBuildStage>(saved.Stage);
        stage == GBuildStage::Build || stage == GBuildStage::Completion)
        building.SetStage(stage);
    if (saved.JuMinWorker > 0)
        Mode().WriteBuildAssignWorkers(building, saved.JuMinWorker);
    if (auto* builder = dynamic_cast<GBuildBlockBuilder*>(&building))
        builder->SetIsWorker(!saved.IsNotWorker);
    return row;
}

} // namespace

void DSceneGenerationProcedure::OnStartGame()
{
    StartingMap map(Mode());
    if (CountryHelper::IsWeiJing(Mode().Save->GetCountry()))
        map.OnWeiJinGuoJiaStartGame();
    else
        map.OnDefaultGuoJiaStartGame();
}

void DSceneGenerationProcedure::OnContinueGame()
{
    GameModeDefault& mode = Mode();
    IsBanChengQiangAnim = true;
    int restored = 0;
    int skipped = 0;
    bool hasWall = false;
    for (const Save::BuildInfoSave& saved : std::vector(mode.Save->GetBuilds())) {
        if (!saved.Info)
            continue;
        const cfg::data::Build* row = Restore(saved);
        ++(row ? restored : skipped);
        hasWall = hasWall || (row && IsWall(*row));
    }
    // The town would fall in its first seconds, and its settlement would delete the save: a newer version's or a
    // damaged record is left as it is for the player to try again.
    if (!hasWall || skipped > restored)
        throw Engine::DataError(fmt::format("the save restores {} of {} buildings and {} wall", restored,
                                            restored + skipped, hasWall ? "a" : "no"));
    mode.OnUpdateTechs();

    const int unhoused = mode.SetJuMinCount(mode.Save->GetRenKo());
    mode.SetShiBingCount(mode.Save->GetShiBing() + unhoused);
    Event::Bus().TriggerEvent<Event::JianZhuGongRenUpdateEvent>();
    IsBanChengQiangAnim = false;
}

} // namespace Game::General::Procedures::Default
