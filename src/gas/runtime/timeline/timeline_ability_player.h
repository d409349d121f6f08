#pragma once

#include "gas/runtime/timeline/target_catcher.h"
#include "gas/runtime/timeline/timeline_ability_asset.h"

namespace GAS::Runtime {

class TimelineAbilitySpec;

/// Steps one ability spec through the frames of its timeline. It builds its tasks, catchers and cue specs once, when
/// the ability is granted, and reuses them for every activation.
class TimelineAbilityPlayer {
public:
    TimelineAbilityPlayer(TimelineAbilitySpec& abilitySpec, const TimelineAbilityAssetBase& asset);
    ~TimelineAbilityPlayer();

    int FrameCount() const { return _asset.FrameCount; }
    bool IsPlaying() const { return _isPlaying; }

    void Play();
    /// Plays every frame that has fallen due.
    void Tick();
    /// Takes back the cues, buffs and tasks that may still be running.
    void Stop();

private:
    struct RuntimeClipInfo {
        int startFrame;
        int endFrame;
    };
    struct RuntimeDurationCueClip : RuntimeClipInfo {
        std::unique_ptr<GameplayCueDurationalSpec> cueSpec;
    };
    struct RuntimeBuffClip : RuntimeClipInfo {
        GameplayEffectPtr buff;
        EffectSpecRef buffSpec;
    };
    struct RuntimeTaskClip : RuntimeClipInfo {
        std::unique_ptr<OngoingAbilityTask> task;
    };
    struct RuntimeTaskMark {
        int startFrame;
        std::unique_ptr<InstantAbilityTask> task;
    };
    struct RuntimeReleaseMark {
        const ReleaseGameplayEffectMarkEvent* mark;
        std::unique_ptr<TargetCatcherBase> catcher;
    };

    void CacheMarks();
    void CacheClips();

    void TickFrame(int frame);
    void PlayInstantCues(int frame);
    void ReleaseEffects(int frame);
    void RunInstantTasks(int frame);
    void DriveDurationalCues(int frame);
    void DriveBuffs(int frame);
    void DriveOngoingTasks(int frame);
    /// Neither stopped nor started again since the current frame began.
    bool IsFrameRunPlaying() const;
    bool TicksOn(const RuntimeClipInfo& clip, int frame) const;
    bool EndsOn(const RuntimeClipInfo& clip, int frame) const;
    void RemoveBuff(RuntimeBuffClip& clip);

    TimelineAbilitySpec& _abilitySpec;
    const TimelineAbilityAssetBase& _asset;
    int _currentFrame = -1;
    /// The activation whose frame is playing.
    int _frameActivation = 0;
    float _playTotalTime = 0;
    bool _isPlaying = false;
    std::vector<const InstantCueMarkEvent*> _cacheInstantCues;
    std::vector<RuntimeReleaseMark> _cacheReleaseGameplayEffect;
    std::vector<RuntimeTaskMark> _cacheInstantTasks;
    std::vector<RuntimeDurationCueClip> _cacheDurationalCueTrack;
    std::vector<RuntimeBuffClip> _cacheBuffGameplayEffectTrack;
    std::vector<RuntimeTaskClip> _cacheOngoingTaskTrack;
    TargetCatcherBase::Targets _targets;
};

} // namespace GAS::Runtime
