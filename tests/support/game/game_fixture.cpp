/*
 * Brings up the game's services on the test engine and gives tests short ways to start, change and
 * end a run. BootServices has to come first, since the other helpers go through the managers and
 * the canvas it sets up. Starting and ending a mode take many frames, so those helpers step the
 * engine until the operation reports that it is done. The rest act at once on the running mode,
 * the building table or the panels.
 */
#include "support/game/game_fixture.h"

#include "app/classes.h"
#include "app/wiring.h"
#include "config/config_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "foundation/asset_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/ui_events.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/game_mode_manager.h"
#include "game/mode/game_tools.h"
#include "gas/game/gas_tools.h"
#include "gas/runtime/ability_system_component.h"
#include "services/app.h"
#include "services/app_save_manager.h"
#include "services/save_manager.h"
#include "ui/dialogs/game_loading_panel.h"
#include "ui/framework/ui_manager.h"

using Manager::GameModeManager;

void GameFixture::BootServices()
{
    RegisterGameClasses();
    // First, because the oldest objects are the first to end, and the game calls the services while it does.
    SceneObject& world = SceneObject::Create("WorldRoot");
    SceneObject& camera = InstantiateYaml(
        R"({name: WorldCamera, Camera: {OrthographicSize: 4.2, Background: "#24483c"}, FixedAspectCamera: {}})");
    // Set before GameModeManager is initialised below, which is handed this camera and the world.
    App::WorldCamera = camera.RequireComponent<Engine::Camera>();
    UiDriver::CreateCanvas();

    Manager::AssetManager::Instance().Initialized();
    Manager::AudioManager::Instance().Initialized();
    Manager::ConfigManager::Instance().Initialized();
    SaveManager::Instance().Initialized();
    AppSaveManager::Instance().Initialized();
    GameModeManager::Instance().Initialized(*App::WorldCamera, world);
}

GameModeDefault& GameFixture::StartGame(GameModeDefaultInfo info)
{
    // An earlier run may still be current, and started, while the new one loads. Comparing with it
    // keeps isBuilt from taking the old run for the new one.
    const Handle<GameModeDefault> previous = GameModeDefault::Current();
    auto start = GameModeManager::Instance().ModeStart<GameModeDefault>(GameModeDefault::MapName, std::move(info));
    const auto isBuilt = [&] {
        const GameModeDefault* mode = GameModeDefault::Current();
        return start.IsDone() || (mode && previous != mode && mode->IsStartGame);
    };
    // Stops game time in the first frame that finds the new run built, while the rest of the
    // loading steps on. When the start is already over, which includes a start that failed, there
    // is nothing left to hold back and perhaps no run to ask.
    if (RunUntil(isBuilt) && !start.IsDone())
        Mode().SetGameSpeed(0);
    // A second wait with its own limit of 10 seconds, as the run is built before the start is
    // done.
    EXPECT_TRUE(RunUntil([&] { return start.IsDone(); }));
    // Passes on what the start threw, before anything below relies on a running mode.
    start.Result();

    UI::GetUI<UI::Panels::GameLoadingPanel>().Hide();
    Mode().SetGameSpeed(1);
    return Mode();
}

GameModeDefault& GameFixture::StartGame(std::string country, std::string level)
{
    return StartGame({.IsShowUI = false, .Level = std::move(level), .Country = std::move(country)});
}

GameModeDefault& GameFixture::StartGameWithScreen()
{
    ConnectScreens();
    StartGame({.IsShowUI = true});
    // 1.5 seconds are 75 frames of 0.02, at the speed of 1 that StartGame has set.
    RunFor(1.5f);
    return Mode();
}

GameModeDefault& GameFixture::LoadGame(std::string save)
{
    return StartGame({.IsShowUI = false, .Save = std::move(save)});
}

// As in StartGame, the loading panel is hidden here by hand once the mode has ended.
void GameFixture::EndGame()
{
    auto end = GameModeManager::Instance().ModeEnd();
    EXPECT_TRUE(RunUntil([&] { return end.IsDone(); }));
    end.Result();
    UI::GetUI<UI::Panels::GameLoadingPanel>().Hide();
}

const cfg::data::Build& GameFixture::Row(std::string_view key)
{
    return Manager::GameTables().TBBuild[key];
}

GBuildBlockAchieve* GameFixture::BuildingAt(Vec2i tile)
{
    return Mode().GetBlockInfo(tile).Build.As<GBuildBlockAchieve>();
}

std::string GameFixture::ToastText()
{
    return UiDriver::IsShown("TipsPanel") ? UiDriver::Text("TipsPanel") : "";
}

std::string GameFixture::SaveFailureText()
{
    return UiDriver::IsShown("SaveFailedPanel") ? UiDriver::Text("SaveFailedPanel/Context") : "";
}

// Keeps the last active panel that ForEach visits, so it relies on the panels coming in drawing
// order, the lowest first. With A and B shown and C hidden above them, the answer is B.
std::string GameFixture::TopPanel()
{
    std::string top;
    UI::UIManager::Instance().ForEach([&](SceneObject& panel) {
        if (panel.IsActiveInScene())
            top = panel.Name;
    });
    return top;
}

// Puts the building on the tile directly instead of sending the event that Drop uses, and finishes
// it in the same call, so no frame has to be stepped. The caller gets the reference that
// BuildSuccess returns.
GBuildBlockAchieve& GameFixture::Place(std::string_view key, Vec2i tile)
{
    GBuildBlockAchieve& build = *GameTools::ToGBuildBlockAchieve(Row(key));
    Mode().PutBuild(build, tile, false);
    return build.BuildSuccess();
}

// Only sends the event and reports nothing back, so a test asks BuildingAt whether the building
// stands.
void GameFixture::Drop(std::string_view key, Vec2i tile)
{
    Event::Bus().TriggerEvent(Event::GamePlaceBuild{.Info = &Row(key), .World = Vec2(tile), .IsPlace = true});
}

void GameFixture::ClearBoard()
{
    constexpr int wholeColumn = 1;
    // Each tile is looked up when its turn comes, so the lookup sees the board as the earlier
    // removals left it.
    Mode().Block->For([](Vec2i tile) {
        if (GBuildBlockAchieve* build = BuildingAt(tile); build && build->Info->PutType != wholeColumn)
            Mode().RemoveBuild(*build);
    });
}

// Each amount becomes an effect of its own on the ability component of the mode, which is why no
// building has to stand for it.
void GameFixture::AddCapacity(int residents, int soldiers, int food)
{
    const auto add = [](std::string_view attribute, int amount) {
        const auto effect = Tools::GasTools::GetEffectCustom(0, attribute, static_cast<float>(amount), false, "Test");
        Mode().ASC->ApplyGameplayEffectToSelf(effect);
    };
    add("GJuMinMax", residents);
    add("GShiBingMax", soldiers);
    add("GShiWuZhi", food);
}

// The save is changed by a difference: with 30 in stock, an amount of 100 adds 70, and with 130 it
// adds -30.
void GameFixture::SetStock(std::string_view key, int amount)
{
    Mode().Save->AddResource(key, amount - Mode().Save->GetResource(key));
}
