#pragma once

#include "engine/core/task.h"
#include "foundation/containers/multi_condition_activator.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/buildings/g_build_block_info.h"
#include "game/triggers/board_watch.h"

#include <deque>

/// A building that people put up and work in. A crew (JianZhu GongRen) lent by the construction workshops has to
/// stand on the site for its timer to run, and its production waits for the first resident to walk in. It shows why
/// it is idle, and what it makes and spends.
class GBuildBlockBuilder : public GBuildBlockAchieve {
public:
    Handle<SceneObject> EffectRoot;
    Handle<UI::Effect::PlaceCountdownEffect> CountdownEffect;
    Handle<SceneObject> NoWorkerEffect;
    Handle<SceneObject> NoResourceEffect;
    /// Marks a barracks (BinYing) without equipment beside it.
    Handle<SceneObject> NoBinYingEffect;
    /// Marks a building that lacks the neighbour (XiangLin) it needs.
    Handle<SceneObject> NoXiangLin;
    Handle<SceneObject> TipsRoot;
    Handle<Engine::SkeletonAnimation> WorkAnimSpine;
    DESCRIBE_DERIVED(GBuildBlockAchieve, EffectRoot, CountdownEffect, NoWorkerEffect, NoResourceEffect, NoBinYingEffect,
                     NoXiangLin, TipsRoot, WorkAnimSpine)

    /// The size of the crew.
    int JianZhuCount = 1;

    void OnGInit(Vec2i xy, const cfg::data::Build* info) override;
    void OnGRemove() override;
    void Bind(const GBuildBlockInfo& info) override;
    void SetStage(GBuildStage stage) override;
    void BuildAssignWorkers(int count) override;
    void WriteBuildAssignWorkers(int count) override;

    /// Whether it may have workers: the player's switch is on and the adjacency rules allow it.
    bool IsWorker() const { return _isWorker && _isAllowWorker; }
    /// The player's switch alone, which is what a save keeps.
    bool IsSwitchedOn() const { return _isWorker; }
    virtual void SetIsWorker(bool isWorker);
    bool IsAllowWorker() const { return _isAllowWorker; }
    void SetIsAllowWorker(bool isAllowed);

    /// Hands the site's crew back to the workshops.
    void JianZhuGongRenClear();
    /// Floats one icon for each unit of `count`, with its sign.
    void TipsResource(const std::string& key, int count);
    /// Plays the pooled effect at that address, if one is given.
    void PlayEffect(const std::string& effect) const;

protected:
    void OnGSBuildEnter() override;
    void OnGSBuildExit() override;
    void OnGSCompletionEnter() override;
    void OnGInitTriggers() override;

    virtual void PlayBuild();
    virtual void PauseBuild();
    virtual std::string GetBuildStageImage() const;
    virtual std::string GetBuildStartPutEffectName() const;
    virtual std::string GetBuildEndPutEffectName() const;
    /// Performance (Xn) mode was switched.
    virtual void OnUpdateXnToggleEvent();
    /// For a building with a gate of its own: its workers have changed or arrived.
    virtual void IbEnableActivatorTriggerUpdate() {}
    virtual void OnJianZhuGongRenStateUpdate(MultiConditionActivator& activator, bool state);

    /// Makes a production gate wait for the first resident, and shows its state in the markers.
    void WatchGate(MultiConditionActivator& gate);

private:
    Task<> AutoAssignJianZhuGongRen();
    void RequestCrew();
    void OnCrewArrived();
    bool EvaluateCrewGate();
    std::string BuildSoundKey() const;

    void SendWalker(const GBuildBlockBase& from, Engine::Action onArrival, const std::vector<std::string>& tools = {});
    void SendFirstWorker();
    void OnWorkerArrived();
    void EvaluateProductionGates() const;

    void OnIbEnableStateUpdate(MultiConditionActivator& activator, bool state);
    void UpdateWorkAnimSpine(bool state);
    void UpdateNoBinYingEffect();
    void PostEffect(std::string effect);
    Task<> ShowQueuedTips();

    std::shared_ptr<MultiConditionActivator> JianZhuGongRenActivator;
    BoardWatch _messages;
    int _jianZhuGongRenCount = 0;
    bool _isWaitJuMinArrive = true;
    bool _isWorker = true;
    bool _isAllowWorker = true;
    /// Resource keys with +1 or -1.
    std::deque<std::pair<std::string, int>> m_TipsResQueue;
    bool m_IsRunTipsRes = false;
};

/// The construction workshop (JianZhu GongFang): its workers are the crew that it lends to sites.
class JianZhuGongFangBuild final : public GBuildBlockBuilder {
public:
    /// The allocation (FenPei): a site is listed once for each worker lent to it.
    std::vector<Handle<GBuildBlockBuilder>> FenPei;

    /// Lends one worker if one is free.
    bool Dequeue(GBuildBlockBuilder& achieve);
    /// Takes back all who were lent to the site; answers how many.
    int Enqueue(const GBuildBlockBuilder& achieve);
    int GetJianZhuGongFangCount(const GBuildBlockBuilder& achieve) const;

    void BuildAssignWorkers(int count) override;
    void SetIsWorker(bool isWorker) override;
};
