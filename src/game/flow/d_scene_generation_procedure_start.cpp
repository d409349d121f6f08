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

bool FitsBoard(const cfg::data::Build& row, Vec2i tile)
{
    const bool isWall = Tools::Has(row.Classifieds, Manager::BuildType::ChengQiang);
    return Mode().Block->Contains(tile) && (!isWall || Tools::Has(Mode().YesStageXTile, tile.x));
}

void Restore(const Save::BuildInfoSave& saved)
{
    const cfg::data::Build* row = Manager::GameTables().TBBuild.GetOrDefault(*saved.Info);
    if (!row) {
        Log::Info("OnContinueGame Null : " + *saved.Info);
        return;
    }
    const Vec2i tile(saved.X, saved.Y);
    if (!FitsBoard(*row, tile)) {
        Log::Warning("OnContinueGame: {} cannot stand at ({}, {})", row->Key, tile.x, tile.y);
        return;
    }

    GBuildBlockAchieve& building = *Mode().PutNewBuild(*row, tile, false);
    if (const auto stage = static_cast<GBuildStage>(saved.Stage);
        stage == GBuildStage::Build || stage == GBuildStage::Completion)
        building.SetStage(stage);
    if (saved.JuMinWorker > 0)
        Mode().WriteBuildAssignWorkers(building, saved.JuMinWorker);
    if (auto* builder = dynamic_cast<GBuildBlockBuilder*>(&building))
        builder->SetIsWorker(!saved.IsNotWorker);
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
    for (const Save::BuildInfoSave& saved : std::vector(mode.Save->GetBuilds())) {
        if (saved.Info)
            Restore(saved);
    }
    mode.OnUpdateTechs();

    const int unhoused = mode.SetJuMinCount(mode.Save->GetRenKo());
    mode.SetShiBingCount(mode.Save->GetShiBing() + unhoused);
    Event::Bus().TriggerEvent<Event::JianZhuGongRenUpdateEvent>();
    IsBanChengQiangAnim = false;
}

} // namespace Game::General::Procedures::Default
