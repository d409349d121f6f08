/*
 * Plays whole games through the fixture and checks how a run is started, paused, saved, lost and
 * ended. Tests get their game from StartGame or straight from the mode manager, let time pass with
 * Step or RunFor, and then read the mode, its save or the scene. Several results depend on an
 * exact moment, so time and level are written into the save just before the frame that matters.
 */
#include "config/beans.h"
#include "engine/core/clock.h"
#include "engine/core/task_count.h"
#include "engine/scene/scene.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/pools/object_pool_manager.h"
#include "foundation/timing/tween_manager.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/mode/game_mode_manager.h"
#include "game/mode/game_tools.h"
#include "services/app_save_manager.h"
#include "services/save_manager.h"
#include "support/game/game_fixture.h"

namespace {

using Manager::GameModeManager;
using Wave = DBattleStageProcedure::Procedure;

using Lifecycle = GameFixture;

TEST_F(Lifecycle, APauseStopsTimeButKeepsTheChosenSpeed)
{
    GameModeDefault& mode = StartGame();
    const MultiConditionActivator::Condition paused = [] { return false; };
    mode.SetGameSpeed(2);
    // A condition that returns false keeps the activator off. Trigger is called after adding as
    // well as after removing, because it makes the activator look at its conditions again.
    mode.PlayActivator.AddCondition(paused);
    mode.PlayActivator.Trigger();
    const float time = mode.GetTime();
    RunFor(1);
    EXPECT_EQ(mode.GetTime(), time);

    mode.PlayActivator.RemoveCondition(paused);
    mode.PlayActivator.Trigger();
    RunFor(1);
    // One second at speed 2 adds two seconds of game time, so the speed chosen before the pause
    // has survived it.
    EXPECT_NEAR(mode.GetTime(), time + 2, 0.001f);
}

TEST_F(Lifecycle, ATagHoldsWhileAnyWriterHasIt)
{
    GameModeDefault& mode = StartGame();
    mode.AddGTigs("first", "瞭望塔");
    mode.AddGTigs("second", "瞭望塔");
    mode.RemoveGTigs("first");
    EXPECT_TRUE(mode.HasGTig(GTigsEnum::瞭望塔));
    // A second call by the same writer replaces its earlier tag, so 瞭望塔 loses its last holder
    // here.
    mode.AddGTigs("second", "稻草人");
    EXPECT_FALSE(mode.HasGTig(GTigsEnum::瞭望塔));
}

TEST_F(Lifecycle, OverlappingStartsAndEndsAreServedOnce)
{
    auto& host = GameModeManager::Instance();
    const GameModeDefaultInfo options{.IsShowUI = false};
    AppSaveManager::Instance().SetSfxVolume(0.7f);
    Spawn(Lifetime(), host.ModeStart<GameModeDefault>(GameModeDefault::MapName, options));
    // This start comes while the first is still loading. It must finish at once with false and not
    // queue another game.
    auto second = host.ModeStart<GameModeDefault>(GameModeDefault::MapName, options);
    EXPECT_FALSE(second.Result());

    // The first start goes on although whoever asked for it has gone.
    auto waiter = host.WaitForLoadingComplete();
    ASSERT_TRUE(RunUntil([&] { return waiter.IsDone(); }));
    EXPECT_TRUE(Mode().IsStartGame);
    EXPECT_EQ(Manager::AudioManager::Instance().SfxVolume(), 0.7f);

    auto end = host.ModeEnd();
    Step();
    // The second end is asked for one step into the first and must join it: when it is done, the
    // first is done too.
    auto joined = host.ModeEnd();
    ASSERT_TRUE(RunUntil([&] { return joined.IsDone(); }));
    EXPECT_TRUE(end.IsDone());
    EXPECT_TRUE(Engine::Scene::Current().FindAll<GameModeDefault>().empty());
}

TEST_F(Lifecycle, SavesOnceEveryFifthWeekInPeaceButNeverTheBackdrop)
{
    // 239.9 plus 0.2 seconds crosses 240, where the save for week 5 is due. The check before
    // RunFor shows that nothing is written early.
    const auto reachWeekFive = [&](GameModeDefault& mode) {
        // Without waves it stays peaceful.
        mode.GetProcedure<DBattleStageProcedure>().Levels.clear();
        mode.GetProcedure<DBattleStageProcedure>().EndlessLevels.clear();
        mode.Save->SetLevelIndex(50);
        mode.Save->SetTime(239.9f);
        Step(2);
        EXPECT_FALSE(SaveManager::Instance().Saves[0]);
        RunFor(0.2f);
    };
    // The value is in milliseconds since 1970 and falls on 6 May 2024, which fixes the date in the
    // title below.
    Engine::WallClock::Set(1'715'000'000'000);
    reachWeekFive(StartGame({.IsShowUI = false, .IsMainUI = true}));
    // The backdrop has passed the same moment by now, so the empty slot checked inside this second
    // call proves that it saved nothing.
    reachWeekFive(StartGame());
    EXPECT_EQ(SaveManager::Instance().Saves[0].value().Title,
              fmt::format("2024-05-06\n第5周 总人口{}", Mode().RenKo()));

    SaveManager::Instance().RemoveDataFile(0);
    RunFor(1);
    EXPECT_FALSE(SaveManager::Instance().Saves[0]);
}

TEST_F(Lifecycle, AnEmptyTownIsLostAndStaysEndedAfterItsEnd)
{
    GameModeDefault& mode = StartGame();
    const Handle<DBattleStageProcedure> waves = mode.GetProcedure<DBattleStageProcedure>();
    ClearBoard();
    Step(3);
    EXPECT_EQ(waves->CurrentState(), Wave::村民死亡失败);

    std::vector<int> states;
    // Listening starts after the loss, so the list holds just what the end itself causes: one
    // change, to state 0, and no second defeat.
    waves->OnCurrentStateUpdated += [&](int, int state) { states.push_back(state); };
    EndGame();
    EXPECT_THAT(states, testing::ElementsAre(0));
}

TEST_F(Lifecycle, TwentyGamesLeaveNothingBehind)
{
    // Pools and the audio service keep what they have made for reuse, up to a limit of their own.
    const auto countOutsidePools = [] {
        const auto size = [](const SceneObject& root) {
            return root.GetComponentsInChildren<Engine::Component>(true).size();
        };
        return Engine::Scene::Current().FindAll<Engine::Component>(true).size() -
               size(Manager::ObjectPoolManager::Instance().Node()) - size(Manager::AudioManager::Instance().Node());
    };
    const auto playAndCount = [&] {
        StartGame();
        Drop("101", Mode().GetRandomNotBuildCoordinate(0));
        Mode().SetStageIndex(1, true);
        Mode().TipsResource({}, "Wood", 9);
        GameTools::AddResourceInTips(GameTools::Resources(9, {"Wood", 1}), {});
        RunFor(0.5f);
        EndGame();
        return std::tuple(countOutsidePools(), Event::Bus().ListenerCount(),
                          Manager::TweenManager::Instance().Tweens().size(), Engine::SpawnedTaskCount());
    };
    // The first game is the baseline because it fills the pools. The nineteen after it must match
    // all four counts exactly, so even one leftover object per game fails.
    const auto afterFirst = playAndCount();
    for (int game = 1; game < 20; ++game)
        ASSERT_EQ(playAndCount(), afterFirst);
    // Equal counts alone would accept a tween that is left over every time, so this count must
    // also be zero.
    EXPECT_EQ(std::get<2>(afterFirst), 0U);
}

} // namespace
