/*
 * Keeps the town growing during a run: a looping timer adds population, idle people are shared out
 * among the buildings, and clouds cover the stages beyond the wall. Growth that falls due outside
 * peace is banked and paid out when peace returns. The listeners are bound to the procedure's
 * life, so they end with it. The growth timer doubles as the sign that the procedure is running,
 * since it is null after the end.
 */
#include "game/flow/d_scene_generation_procedure.h"

#include "config/config_manager.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "foundation/events/building_events.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "foundation/pools/object_pool_manager.h"
#include "foundation/timing/main_thread_dispatcher.h"
#include "game/buildings/wall_builds.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/run_tools.h"
#include "game/mode/game_mode_default.h"
#include "gas/game/attribute_sets.h"
#include "services/app_save_manager.h"

namespace Game::General::Procedures::Default {
namespace {

using RunTools::Mode;

// Must be at least 1: `SkyUpdate` also fades the first sky past the last wall.
constexpr int SkiesBeyondLastWall = 5;
constexpr float SkyFadeSeconds = 1;

bool IsPeace()
{
    return RunTools::IsCycleIn(DBattleStageProcedure::Procedure::和平);
}

/// The stage whose wall stands in that column, or -1.
int StageOfColumn(int column)
{
    const std::vector<int>& columns = Mode().YesStageXTile;
    const auto found = std::ranges::find(columns, column);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

// Needs at least one wall column. With 5 walls and a last column of 30, skies 5, 6 and 7 stand at
// 36, 39 and 42. The skies that belong to a wall stand 1.5 beyond it, save for indices 3 and 4
// with 2.5 and 3.5.
float SkyX(const std::vector<int>& wallColumns, int sky)
{
    const int walls = static_cast<int>(wallColumns.size());
    if (sky >= walls)
        return static_cast<float>(wallColumns.back() + 6 + 3 * (sky - walls));
    const float offset = sky == 4 ? 3.5f : sky == 3 ? 2.5f : 1.5f;
    return static_cast<float>(wallColumns[sky]) + offset;
}

// A building that is no builder need only be complete; a builder must also have its work switched
// on.
bool TakesWorkers(const GBuildBlockAchieve& building)
{
    const auto* builder = dynamic_cast<const GBuildBlockBuilder*>(&building);
    return building.Stage() == GBuildStage::Completion && (!builder || builder->IsWorker());
}

} // namespace

void DSceneGenerationProcedure::OnStartProcedure()
{
    // The order matters: the stage is set before the listeners exist, and the clouds are made
    // before `SkyUpdate` indexes them.
    Mode().SetStageIndex(0, false);
    CreateSkies();
    SkyUpdate();
    Subscribe();
    RestartGrowthTimer();
}

void DSceneGenerationProcedure::OnEndProcedure()
{
    EndLife();
    // Cleared as well as killed, because a null timer is what `OnAutoWorker` tests.
    if (const auto timer = std::exchange(RenKoUpdateTimeTween, nullptr))
        timer->Kill();
}

void DSceneGenerationProcedure::Subscribe()
{
    using namespace Event;
    const Lifetime run = CurrentLife();
    const auto queueAutoWorker = [this](const auto&...) { QueueAutoWorker(); };

    Mode().UpdateRenKoEvent += {run, queueAutoWorker};
    Bus().AddListener<BuildGSCompletionEnter>({run, queueAutoWorker});
    Bus().AddListener<BuildGRemoveEnter>({run, queueAutoWorker});
    Bus().AddListener<AutoWorkerUpdate>({run, queueAutoWorker});

    const auto onGrowthRate = [this](GAS::Runtime::AttributeBase&, float, float) { RestartGrowthTimer(); };
    Mode().Attribute().GJuMinUpdateXiaoLv.RegisterPostCurrentValueChange({run, onGrowthRate});

    const auto onPlaced = [this](const BuildGInitEnter& message) {
        if (message.Build.As<ChengQiangBuild>())
            SkyUpdate();
    };
    const auto onCompleted = [this](const BuildGSCompletionEnter& message) { OnBuildCompleted(message.Build.Get()); };
    const auto onCycle = [this](const GameStageProcedureUpdate&) { Spawn(CurrentLife(), PayOutBankedGrowth()); };
    Bus().AddListener<GameStageIndexUpdate>({run, [this](const GameStageIndexUpdate&) { SkyUpdate(); }});
    Bus().AddListener<BuildGInitEnter>({run, onPlaced});
    Bus().AddListener<BuildGSCompletionEnter>({run, onCompleted});
    Bus().AddListener<GameStageProcedureUpdate>({run, onCycle});
}

float DSceneGenerationProcedure::RenKoUpdateTimeMax() const
{
    const auto& set = Mode().Attribute();
    const float base = AppSaveManager::Instance().IsStrengthenSkinActivated("豪华民宅")
                           ? Manager::ConfigManager::Instance().Global().JuMinUpdateTimeMax豪华民宅
                           : set.GJuMinUpdateTimeMax.CurrentValue();
    // The rate is a percentage on top of 100: a base of 10 seconds at a rate of 25 gives 10 / 1.25
    // = 8. The interval does not drop below one second.
    return std::max(1.0f, base / ((set.GJuMinUpdateXiaoLv.CurrentValue() + 100) / 100));
}

// The new timer starts from zero, so time already waited under the old rate is lost.
void DSceneGenerationProcedure::RestartGrowthTimer()
{
    if (RenKoUpdateTimeTween)
        RenKoUpdateTimeTween->Kill();
    const Engine::Action grow(this, [this] { OnRenKoUpdateTime(); });
    RenKoUpdateTimeTween = Tools::TweenTools::DelayedCallError(CurrentLife(), RenKoUpdateTimeMax(), grow);
    RenKoUpdateTimeTween->SetLoops(Manager::TweenInfo::Forever);
}

void DSceneGenerationProcedure::OnRenKoUpdateTime(bool isAddFightRenKo)
{
    GameModeDefault& mode = Mode();
    const int room = mode.RenKoLimit() - mode.RenKo();
    if (room > 0 && IsPeace()) {
        const Vec3 edgeOfTown = RunTools::TilePosition({0, Engine::Random::Range(2, 5)}) - Vec3(0.5f, 0.5f, 0);
        // Clipped to the room: with a limit of 20, a population of 18 and a step of 5, two people
        // are added.
        const auto growth = mode.SetRenKo(mode.RenKo() + std::min(room, mode.RenKoUpdateCount()));
        RunTools::SendCivilian(edgeOfTown, growth.IsJuMinGrown);
    } else if (room > 0 && isAddFightRenKo) {
        // One step is banked, not a number of people; the amount is worked out when it is paid.
        ++AddFightRenKo;
    } else if (RenKoUpdateTimeTween) {
        // The step stays due, so that it comes as soon as there is room.
        RenKoUpdateTimeTween->Time = RenKoUpdateTimeTween->Delay;
    }
}

Task<> DSceneGenerationProcedure::PayOutBankedGrowth()
{
    // One step a frame, up to the count at the start. If three are banked and a fight begins after
    // two, the third stays for the next peace. Passing `false` keeps a step from being banked
    // again.
    for (int left = AddFightRenKo; left > 0 && IsPeace(); --left) {
        --AddFightRenKo;
        OnRenKoUpdateTime(false);
        co_await NextFrame();
    }
}

void DSceneGenerationProcedure::QueueAutoWorker()
{
    // If assigning workers raises one of the events that lead here, another pass is queued instead
    // of nested in the running one.
    MainThreadDispatcher::Instance().EnqueueOne({this, &DSceneGenerationProcedure::OnAutoWorker});
}

void DSceneGenerationProcedure::OnAutoWorker()
{
    // A pass that was queued in the game's last frame finds the procedure ended.
    if (!RenKoUpdateTimeTween || Mode().IdleJuMinPopulation() <= 0)
        return;

    GameModeDefault& mode = Mode();
    std::vector<Handle<GBuildBlockAchieve>> buildings;
    int maxCount = 1;
    for (const cfg::data::Build* row : mode.Save->GetBuildAllocBuilds()) {
        for (GBuildBlockAchieve* building : RunTools::BuildingsOf(row->Key)) {
            buildings.emplace_back(building);
            maxCount = std::max(maxCount, building->JuMinWorkerMax());
        }
    }

    // Workers are dealt in rounds: with A for two and B for one, both empty, level 0 gives one to
    // each and level 1 a second to A. A building that already has more waits for its own level.
    for (int level = 0; level < maxCount; ++level) {
        for (const auto& building : buildings) {
            if (building && TakesWorkers(*building) && building->JuMinWorker() == level &&
                level < building->JuMinWorkerMax())
                mode.BuildAssignWorkers(*building, level + 1);
        }
    }
}

void DSceneGenerationProcedure::OnBuildCompleted(const GBuildBlockAchieve* build)
{
    if (!dynamic_cast<const ChengQiangBuild*>(build))
        return;
    // A wall outside the stage columns leaves the stage as it is.
    if (const int stage = StageOfColumn(build->XY.x); stage >= 0)
        Mode().SetStageIndex(stage, !IsBanChengQiangAnim);
}

void DSceneGenerationProcedure::CreateSkies()
{
    GameModeDefault& mode = Mode();
    const std::string address =
        Engine::Template::AddressOf(mode.HasGTig(GTigsEnum::瞭望塔) ? "Prefabs/Sky/瞭望塔云" : "Prefabs/Sky/云");
    const int count = static_cast<int>(mode.YesStageXTile.size()) + SkiesBeyondLastWall;
    for (int i = 0; i < count; ++i) {
        SceneObject* sky = Manager::ObjectPoolManager::Instance().GetObject(address);
        // Added even when null, so that a position in `StageSkys` stays equal to the stage's
        // index.
        StageSkys.emplace_back(sky);
        if (!sky)
            continue;
        mode.AddSky(*sky);
        sky->SetPosition(Vec3(SkyX(mode.YesStageXTile, i), Modes::Default::BoardRows::Center, 0));
        // The nearer sky gets the higher order: 3 walls make 8 skies, numbered from 8 down to 1.
        sky->RequireComponent<Engine::SpriteRenderer>().SortingOrder = count - i;
    }
}

void DSceneGenerationProcedure::SkyUpdate()
{
    const GBuildBlockAchieve* wall = Mode().GetChengQiang();
    // Without a wall this is -1, and the skies handled below turn white. With the wall at stage 1
    // of 3, skies 0 and 1 fade out while 2 and 3 are shown.
    const int current = wall ? StageOfColumn(wall->XY.x) : -1;
    for (int i = static_cast<int>(Mode().YesStageXTile.size()); i >= 0; --i) {
        if (!StageSkys.at(i))
            continue;
        const Handle<Engine::SpriteRenderer> cloud = StageSkys[i]->GetComponent<Engine::SpriteRenderer>();
        Tweens::To(
            cloud, [cloud] { return cloud->Color; }, [cloud](Color color) { cloud->Color = color; },
            i > current ? Color::White : Color::Clear, SkyFadeSeconds);
    }
}

} // namespace Game::General::Procedures::Default
