/*
 * Brings one game up, drives it frame by frame and takes it down again. `BuildRun` makes the
 * record first, loaded or new, then the tiles, the camera, the attributes and the path grid, and
 * only then adds the event listeners and starts the rules, stages, procedures and fighters.
 * `OnLateFrame` moves the camera, starts the work that flags have asked for, updates the running
 * systems and tests for defeat last. `OnEndMode` stops all this before it clears the scene. A
 * start waits for frames and can fail halfway, so later code takes the presence of `Save` and
 * `HCameraMove` as the sign of how far it got.
 */
#include "game/mode/game_mode_default.h"

#include "config/config_manager.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/paths/path_finder.h"
#include "engine/render/camera.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "foundation/events/ui_events.h"
#include "foundation/pools/object_pool_manager.h"
#include "foundation/timing/main_thread_dispatcher.h"
#include "foundation/timing/tween_manager.h"
#include "foundation/tools/list_tools.h"
#include "foundation/view/camera_tool.h"
#include "foundation/view/tile_infinite_gen.h"
#include "game/board/g_camera_h_move_general.h"
#include "game/board/g_tooltip_block.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/flow/d_achievement_procedure.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/flow/d_beginner_tutorial_procedure.h"
#include "game/flow/d_scene_generation_procedure.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_mode_manager.h"
#include "game/mode/game_tools.h"
#include "game/mode/screens.h"
#include "game/mode/template_paths.h"
#include "game/units/formation/camp_info.h"
#include "services/app_save_manager.h"

namespace Game::Modes::Default {
namespace {

using General::Formation::FormationDirection;

constexpr float BuildSfxInterval = 2.5f;
/// Where the view's bottom-left corner lies at the left end of the board.
constexpr Vec3 ViewCorner{-0.5f, -0.85f, 0};
/// World units for each unit of a drag.
constexpr float PanSpeed = 0.02f;
// Together with `NodeSize` this gives each tile 5 * 0.2 = 1 world unit of path grid. Change one
// without the other and the grid no longer spans the same area.
constexpr int NodesPerTile = 5;
constexpr float NodeSize = 0.2f;

/// Restored buildings take over the index slots of the land that they replace. The order of the index settles ties and
/// is that of the next save, so it is brought back to that of the record.
void RestoreBoardOrder(GameModeDefault& mode)
{
    // The keys go in first, with empty lists, in the order of the record; the tiles are filled in
    // from the live index below. `TryAdd` leaves a building that is met again at its first place.
    SlotMap<Handle<GBuildBlockBase>, std::vector<GBlockInfo*>> ordered;
    for (const Save::BuildInfoSave& saved : mode.Save->GetBuilds()) {
        // `GetBlockInfo` throws for a tile off the board, so such an entry is passed over here.
        if (const Vec2i tile(saved.X, saved.Y); mode.Block->Contains(tile))
            ordered.TryAdd(mode.GetBlockInfo(tile).Build, {});
    }
    // A building that the record does not name gets its key here, and so comes after those that it
    // does.
    for (const auto& [build, tile] : mode.BuildByGBlockInfo.GetAllEntries())
        ordered[build].push_back(tile);

    // The index can be emptied now because `ordered` holds all of its pairs; adding them back key
    // by key gives the new order.
    mode.BuildByGBlockInfo.Clear();
    for (const auto& [build, tiles] : ordered)
        mode.BuildByGBlockInfo.AddRange(build, tiles);
}

/// A field restored before the neighbour that improves it would only catch up in its next frame, by when the people
/// fed by the difference have been trimmed away.
void SettleOutputs(const GameModeDefault& mode)
{
    for (const Handle<GBuildBlockBase>& build : mode.BuildByGBlockInfo.GetAllKeys()) {
        if (auto* building = build.As<GBuildBlockAchieve>())
            building->OnShuXingChanChuUpdateAction();
    }
}

/// The left limit depends on the width of the view, so a resized window could put the first column out of reach.
void FollowViewWidth(General::GameCamera::GCameraHMoveGeneral& move)
{
    // With a limit at x = 3 and the view's corner now due at 2.5, the shift is -0.5: the limit
    // becomes 2.5 and `DiffMove` gets the same -0.5, so that limit and camera are shifted alike.
    const float shift =
        Velmor::Tools::CameraTool::GetViewBottomLeftPos(*move.Camera, Vec3(0), ViewCorner).x - move.LeftPos.x;
    // This is asked every frame, and rounding alone must not count as a resize.
    if (std::abs(shift) < 0.001f)
        return;
    move.LeftPos.x += shift;
    move.DiffMove(shift);
}

} // namespace

GameModeDefault::GameModeDefault()
    : PlayerCampInfo(std::make_unique<MDefaultCampInfo>(FightPowerType::Player, FormationDirection::Left)),
      EnemyCampInfo(std::make_unique<MDefaultCampInfo>(FightPowerType::Enemy, FormationDirection::Right))
{
}

GameModeDefault::~GameModeDefault() = default;

GameModeDefault* GameModeDefault::Current()
{
    return Manager::GameModeManager::Instance().Get<GameModeDefault>();
}

GameModeDefault& GameModeDefault::Running()
{
    if (GameModeDefault* mode = Current())
        return *mode;
    throw Engine::InvalidOperationError("no game is running");
}

Task<> GameModeDefault::OnStartMode(std::any data)
{
    co_await GameModeBase::OnStartMode(data);
    // The pointer form of `any_cast` answers null for an empty or different value instead of
    // throwing, which is what leads to the default options. The base call above got a copy, so
    // `data` is still whole here.
    const auto* options = std::any_cast<GameModeDefaultInfo>(&data);
    Info = options ? *options : GameModeDefaultInfo();

    // A whole town goes up at once, and must do so in silence.
    const auto restoreVolume = [] {
        // The volume is read from the settings when the start is over, not remembered from before
        // it, so a change made meanwhile counts.
        Manager::AudioManager::Instance().SetSfxVolume(AppSaveManager::Instance().GetSfxVolume());
    };
    Manager::AudioManager::Instance().SetSfxVolume(0);
    // A failed start passes its exception on, but not before the volume is back; otherwise the
    // effects would stay mute after it.
    try {
        co_await BuildRun();
    } catch (...) {
        restoreVolume();
        throw;
    }
    restoreVolume();
}

Task<> GameModeDefault::BuildRun()
{
    // Both branches below fill this record, and the country that decides about the water is read
    // from it.
    Save = std::make_unique<GameModeDefaultSave>();
    IsContinue = Info.Save.has_value();
    if (IsContinue)
        LoadRun(*Info.Save);
    else
        InitNewRun();
    if (BottomWater)
        BottomWater->SetActive(CountryHelper::IsWeiJing(Save->GetCountry()));
    InitTiles();
    co_await NextFrame();

    // From here on `HCameraMove` is set. The late step then begins to move the view, and
    // `OnEndProcedure` takes it as the sign that there are procedures to end.
    InitCamera();
    HideTooltips({});
    InitAsc();
    InitAStar();

    // `OnCameraMove` uses `HCameraMove` without a test, so the listeners must not be added before
    // `InitCamera`. Each one added here needs its counterpart in `OnEndMode`.
    Event::EventManager& bus = Event::Bus();
    bus.AddListener<Event::GameCameraMove>({this, &GameModeDefault::OnCameraMove});
    bus.AddListener<Event::GameShowTooltips>({this, &GameModeDefault::ShowTooltips});
    bus.AddListener<Event::GameHideTooltips>({this, &GameModeDefault::HideTooltips});
    bus.AddListener<Event::GamePlaceBuild>({this, &GameModeDefault::OnPlaceBuild});
    bus.AddListener<Event::UpdateAstarEvent>({this, &GameModeDefault::OnUpdateAstar});

    OnStartBuild();
    OnStartEffect();
    OnStartStage();
    OnStartProcedure();
    OnStartYiZhan();
    OnFightStart();
    bus.TriggerEvent<Event::GameStart>();
    // This needs the whole town on the board, so it has to come after `OnStartProcedure` has
    // restored or generated it.
    SettleOutputs(*this);
    co_await NextFrame();

    if (Info.IsShowUI)
        Screens::Get().ShowGameModeDefaultPanel();
    BuildSfxSoundTween =
        Tools::TweenTools::DelayedCallError(this, BuildSfxInterval, {this, &GameModeDefault::OnBuildSfxSound});
    BuildSfxSoundTween->SetLoops(Manager::TweenInfo::Forever);
    // Set last, since `CheckDefeat` would otherwise take a town that has no people yet for a lost
    // one.
    IsStartGame = true;
}

void GameModeDefault::OnEndMode()
{
    IsStartGame = false;
    GameModeBase::OnEndMode();

    Event::EventManager& bus = Event::Bus();
    bus.RemoveListener<Event::GameCameraMove>({this, &GameModeDefault::OnCameraMove});
    bus.RemoveListener<Event::GameShowTooltips>({this, &GameModeDefault::ShowTooltips});
    bus.RemoveListener<Event::GameHideTooltips>({this, &GameModeDefault::HideTooltips});
    bus.RemoveListener<Event::GamePlaceBuild>({this, &GameModeDefault::OnPlaceBuild});
    bus.RemoveListener<Event::UpdateAstarEvent>({this, &GameModeDefault::OnUpdateAstar});

    OnEndEffect();
    OnEndYiZhan();
    OnEndProcedure();
    OnFightEnd();
    // The field is emptied before the timer is killed. It is null when the start failed before
    // making the timer.
    if (const auto timer = std::exchange(BuildSfxSoundTween, nullptr))
        timer->Kill();
    // Tasks bound to this life, such as `RescanAStar`, are ended before the objects below are
    // destroyed.
    EndLife();

    Surface->Node().DestroyChildren();
    Block->Node().DestroyChildren();
    for (const auto& parent : {Sky, RoleNode, TooltipBlock, BuildBlock, EffectRoot, BottomWater}) {
        if (parent)
            parent->DestroyChildren();
    }
}

void GameModeDefault::OnLateFrame()
{
    if (HCameraMove) {
        FollowViewWidth(*HCameraMove);
        HCameraMove->Update();
        Surface->UpdatePosition({Camera->Node().Position().x, 0}, false);
    }
    if (isUpdateRenKo)
        MainThreadDispatcher::Instance().EnqueueOne({this, &GameModeDefault::RunDeferredRenKoUpdate});
    // A request that arrives during a scan keeps its flag and is served by a new scan once the
    // current one is over. Two scans never overlap.
    if (isUpdateAStar && !isAStarUpdating)
        Spawn(CurrentLife(), RescanAStar());
    OnUpdateProcedure();
    if (Save)
        Save->AddTime(Engine::Time::Delta());
    OnFightUpdate();
    OnSaveUpdate();
    UpdateYiZhan();
    UpdateBuild();
    CheckDefeat();
}

void GameModeDefault::AddSky(SceneObject& sky)
{
    sky.SetParent(Sky.Get());
}

SceneObject* GameModeDefault::AddSceneEffect(std::string_view address, Vec3 position)
{
    SceneObject* effect = Manager::ObjectPoolManager::Instance().GetObject(address, EffectRoot.Get());
    if (effect)
        effect->SetPosition(position);
    return effect;
}

void GameModeDefault::InitTiles()
{
    Block->For([this](Vec2i tile) {
        SceneObject& marker = GameTools::Instantiate(TemplatePaths::Block("TooltipBlock"), TooltipBlock.Get());
        marker.SetLocalPosition(Vec3(Block->GetXY(tile), 0));
        const GBlockInfo info{.Tooltip = marker.RequireComponent<Game::Block::GTooltipBlock>(), .XY = tile};
        Block->SetTileData(tile.x, tile.y, info);
    });
}

void GameModeDefault::InitCamera()
{
    const Vec3 left = Velmor::Tools::CameraTool::GetViewBottomLeftPos(*Camera, Vec3(0), ViewCorner);
    // The right end is the x of the last column, while y and z come from the left end, so the two
    // differ only in x.
    const Vec3 right(Block->GetXY(Block->XYCount - 1).x, left.y, left.z);
    HCameraMove = std::make_unique<General::GameCamera::GCameraHMoveGeneral>();
    HCameraMove->Initialized(*Camera, left, right);
    HCameraMove->ToLeft();
    Camera->Node().SetPosition(left);
}

void GameModeDefault::OnCameraMove(const Event::GameCameraMove& data)
{
    // The view moves against the drag: a drag of 50 to the right gives -0.02 * 50 = -1, one unit
    // to the left.
    HCameraMove->DiffMove(-PanSpeed * data.Diff.x);
}

void GameModeDefault::InitAStar()
{
    // A board of 20 by 5 tiles, for example, gets 100 by 25 nodes.
    AStar->Grid.SetDimensions(NodesPerTile * Block->X(), NodesPerTile * Block->Y(), NodeSize);
    // The centre is the position of the tile at half the counts, moved by half a node, 0.1, on
    // both axes.
    AStar->Grid.Center = Vec3(Block->GetXY(Block->XYCount / 2) + NodeSize / 2, 0);
}

void GameModeDefault::OnUpdateAstar(const Event::UpdateAstarEvent& /*data*/)
{
    // Only noted here, so that several changes within a frame cost one scan, which `OnLateFrame`
    // starts.
    isUpdateAStar = true;
}

Task<> GameModeDefault::RescanAStar()
{
    // Cleared before the wait and not after it, or a change reported during the scan would be
    // lost.
    isUpdateAStar = false;
    isAStarUpdating = true;
    try {
        co_await AStar->ScanAsync();
    } catch (...) {
        // The error ends here, so that the line after it still runs. With `isAStarUpdating` left
        // set, no later scan would ever start.
        Log::CurrentException("the scan of the path grid");
    }
    isAStarUpdating = false;
}

void GameModeDefault::OnStartProcedure()
{
    auto& map = GetProcedure<DSceneGenerationProcedure>();
    map.OnStartProcedure();
    GetProcedure<DAchievementProcedure>().OnStartProcedure();
    if (IsContinue) {
        map.OnContinueGame();
        // Only possible once `OnContinueGame` has put the buildings on their tiles, since the
        // order is found through the tiles.
        RestoreBoardOrder(*this);
    } else {
        map.OnStartGame();
    }
    // Every place of a battle is measured from the wall.
    if (!GetChengQiang())
        throw Engine::DataError("the town has no wall");

    if (Save->GetIsTutorial()) {
        auto& tutorial = GetProcedure<DBeginnerTutorialProcedure>();
        // A record without a tutorial step begins at step 1. The tips are for new runs only; a
        // continued one goes on without them.
        tutorial.BTutorialIndex = Save->Save.TutorialIndex.value_or(1);
        tutorial.IsPopupTips = !IsContinue;
        tutorial.OnStartProcedure();
    }

    auto& waves = GetProcedure<DBattleStageProcedure>();
    const auto isOfGroup = [group = Save->GetLevel()](const cfg::data::Levels& level) { return level.Group == group; };
    // The level of the run selects a group of rows, not a single one. `EndlessLevels` starts as a
    // copy of that list and keeps just the endless rows; erasing from it leaves `Levels` whole.
    // Both are filled before the procedure starts.
    waves.Levels = Tools::RowsWhere(Manager::GameTables().TBLevels.DataList, isOfGroup);
    waves.EndlessLevels = waves.Levels;
    std::erase_if(waves.EndlessLevels, [](const cfg::data::Levels* level) { return !level->IsLevelEndless; });
    waves.OnStartProcedure();
}

void GameModeDefault::OnUpdateProcedure()
{
    GetProcedure<DAchievementProcedure>().OnUpdateProcedure();
    GetProcedure<DSceneGenerationProcedure>().OnUpdateProcedure();
    GetProcedure<DBattleStageProcedure>().OnUpdateProcedure();
    // Asked anew each frame, so the tutorial is no longer updated once the record's flag is off.
    // `Save` is null until the start step has made it.
    if (Save && Save->GetIsTutorial())
        GetProcedure<DBeginnerTutorialProcedure>().OnUpdateProcedure();
}

void GameModeDefault::OnEndProcedure()
{
    // A start that failed early has made no procedure run, and has not given the mode its attributes.
    if (!HCameraMove)
        return;
    GetProcedure<DAchievementProcedure>().OnEndProcedure();
    GetProcedure<DSceneGenerationProcedure>().OnEndProcedure();
    GetProcedure<DBattleStageProcedure>().OnEndProcedure();
    // `Save` needs no test here: `BuildRun` makes it before `HCameraMove`, which was tested above.
    if (Save->GetIsTutorial())
        GetProcedure<DBeginnerTutorialProcedure>().OnEndProcedure();
}

bool GameModeDefault::IsPeace()
{
    return GetProcedure<DBattleStageProcedure>().CurrentState() == DBattleStageProcedure::Procedure::和平;
}

void GameModeDefault::CheckDefeat()
{
    using State = DBattleStageProcedure::Procedure;
    if (!IsStartGame || RenKo() > 0)
        return;
    auto& waves = GetProcedure<DBattleStageProcedure>();
    // The population stays at zero after a defeat, so without this test the switch would be made
    // again in every frame, and would also pull the game back out of the second state.
    if (waves.CurrentState() != State::村民死亡失败 && waves.CurrentState() != State::游戏结算)
        waves.SwitchToState(State::村民死亡失败);
}

} // namespace Game::Modes::Default
