#pragma once

#include "gas/runtime/abilities/ability_task.h"
#include "gas/runtime/abilities/abstract_ability.h"

namespace GAS::Runtime {

class TargetCatcherBase;

/// Something that happens on one frame.
struct MarkEventBase {
    int startFrame = 0;
    DESCRIBE_FIELDS(startFrame)
};

/// Something that lasts from `startFrame` to `EndFrame`, both included.
struct ClipEventBase {
    int startFrame = 0;
    int durationFrame = 0;
    DESCRIBE_FIELDS(startFrame, durationFrame)

    int EndFrame() const { return startFrame + durationFrame; }
};

struct InstantCueMarkEvent : MarkEventBase {
    std::vector<std::shared_ptr<const GameplayCueInstant>> cues;
    DESCRIBE_DERIVED(MarkEventBase, cues)
};

/// A target catcher as a timeline stores it.
struct TargetCatcherData : General::JsonData {
    static TargetCatcherData FromData(const Engine::DataNode& node, const Engine::ReadContext& context);
};

struct ReleaseGameplayEffectMarkEvent : MarkEventBase {
    TargetCatcherData jsonTargetCatcher{{"GAS.Runtime.CatchSelf", {}}};
    std::vector<std::shared_ptr<const GameplayEffectAsset>> gameplayEffectAssets;
    DESCRIBE_DERIVED(MarkEventBase, jsonTargetCatcher, gameplayEffectAssets)

    /// A new catcher; null, with an error logged, when the record names none.
    std::unique_ptr<TargetCatcherBase> LoadTargetCatcher() const;
};

struct TaskMarkEvent : MarkEventBase {
    std::vector<InstantTaskData> InstantTasks;
    DESCRIBE_DERIVED(MarkEventBase, InstantTasks)
};

struct DurationalCueClipEvent : ClipEventBase {
    std::shared_ptr<const GameplayCueDurational> cue;
    DESCRIBE_DERIVED(ClipEventBase, cue)
};

enum class BuffTarget { Self };
DESCRIBE_ENUM(BuffTarget, Self)

/// A lasting effect that the owner carries for the length of the clip.
struct BuffGameplayEffectClipEvent : ClipEventBase {
    BuffTarget buffTarget = BuffTarget::Self;
    std::shared_ptr<const GameplayEffectAsset> gameplayEffect;
    DESCRIBE_DERIVED(ClipEventBase, buffTarget, gameplayEffect)
};

struct TaskClipEvent : ClipEventBase {
    OngoingTaskData ongoingTask;
    DESCRIBE_DERIVED(ClipEventBase, ongoingTask)

    /// A new task that is bound to no spec.
    std::unique_ptr<OngoingAbilityTask> Load() const { return ongoingTask.Load(); }
};

struct TrackDataBase {
    /// The author's label.
    std::string trackName;
    DESCRIBE_FIELDS(trackName)
};

template <class Event>
struct MarkTrackData : TrackDataBase {
    std::vector<Event> markEvents;
    DESCRIBE_DERIVED(TrackDataBase, markEvents)
};

template <class Event>
struct ClipTrackData : TrackDataBase {
    std::vector<Event> clipEvents;
    DESCRIBE_DERIVED(TrackDataBase, clipEvents)
};

using InstantCueTrackData = MarkTrackData<InstantCueMarkEvent>;
using ReleaseGameplayEffectTrackData = MarkTrackData<ReleaseGameplayEffectMarkEvent>;
using TaskMarkEventTrackData = MarkTrackData<TaskMarkEvent>;
using DurationalCueTrackData = ClipTrackData<DurationalCueClipEvent>;
using BuffGameplayEffectTrackData = ClipTrackData<BuffGameplayEffectClipEvent>;
using TaskClipEventTrackData = ClipTrackData<TaskClipEvent>;

/// An ability described frame by frame, 30 to the second. The tracks stand in the order in which a frame plays them.
class TimelineAbilityAssetBase : public AbilityAsset {
public:
    float Speed = 1;
    /// The ability plays on past its last frame until something ends it.
    bool ManualEndAbility = false;
    int FrameCount = 0;
    std::vector<InstantCueTrackData> InstantCues;
    std::vector<ReleaseGameplayEffectTrackData> ReleaseGameplayEffect;
    std::vector<TaskMarkEventTrackData> InstantTasks;
    std::vector<DurationalCueTrackData> DurationalCues;
    std::vector<BuffGameplayEffectTrackData> BuffGameplayEffects;
    std::vector<TaskClipEventTrackData> OngoingTasks;
    DESCRIBE_DERIVED(AbilityAsset, Speed, ManualEndAbility, FrameCount, InstantCues, ReleaseGameplayEffect,
                     InstantTasks, DurationalCues, BuffGameplayEffects, OngoingTasks)
};

class TimelineAbilityAsset final : public TimelineAbilityAssetBase {
public:
    AbilityClass AbilityType() const override;
};

} // namespace GAS::Runtime
