#pragma once

#include "engine/core/task.h"
#include "engine/scene/scene_object.h"
#include "foundation/timing/tween_manager.h"
#include "game/flow/i_game_mode_procedure.h"

class GBuildBlockAchieve;

namespace Game::General::Procedures::Default {

/// Lays out the map of a new run or rebuilds a saved one, and then looks after the town: growth, the automatic workers,
/// the stage that follows the walls, and the clouds over the land beyond.
class DSceneGenerationProcedure final : public IGameModeProcedure {
public:
    /// Runs from one step of growth to the next; null when stopped.
    Manager::TweenInfoRef RenKoUpdateTimeTween;
    std::vector<Handle<SceneObject>> StageSkys;
    /// Steps of growth that fell due outside peace, and are still to be paid out.
    int AddFightRenKo = 0;
    /// While a saved run is restored, walls open their stage without the animation.
    bool IsBanChengQiangAnim = false;

    void OnStartProcedure() override;
    void OnUpdateProcedure() override {}
    void OnEndProcedure() override;

    /// One of these two follows the start.
    void OnStartGame();
    void OnContinueGame();

    /// Seconds between two steps of growth.
    float RenKoUpdateTimeMax() const;
    /// One step of growth. With `isAddFightRenKo`, a step that falls outside peace is banked.
    void OnRenKoUpdateTime(bool isAddFightRenKo = true);
    /// Spreads the idle residents over the buildings: each gets its first worker before any gets a second.
    void OnAutoWorker();
    /// Fades the clouds up to the right-most wall away, and those beyond it in.
    void SkyUpdate();

private:
    void CreateSkies();
    void Subscribe();
    void RestartGrowthTimer();
    void QueueAutoWorker();
    void OnBuildCompleted(const GBuildBlockAchieve* build);
    Task<> PayOutBankedGrowth();
};

} // namespace Game::General::Procedures::Default

using Game::General::Procedures::Default::DSceneGenerationProcedure;
