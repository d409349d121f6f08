/*
 * Plays one ability spec's timeline frame by frame. The constructor flattens the asset's tracks
 * into lists of marks and clips, Play rewinds, and Tick turns elapsed time into a due frame and
 * runs TickFrame for each frame up to it. Callbacks may stop or restart the ability in the middle
 * of a frame, so the clip steps ask IsFrameRunPlaying before they act, and Stop takes back what
 * clips may have left running. The lists point into the asset and the spec is held by reference,
 * so both must outlive the player.
 */
#include "gas/runtime/timeline/timeline_ability_player.h"

#include "engine/core/math.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/cues/gameplay_cue.h"
#include "gas/runtime/effects/gameplay_effect_spec.h"
#include "gas/runtime/timeline/timeline_ability.h"

namespace GAS::Runtime {
namespace {

template <class Event, class Action>
void ForEachEvent(const std::vector<MarkTrackData<Event>>& tracks, Action action)
{
    for (const auto& track : tracks)
        std::ranges::for_each(track.markEvents, action);
}

template <class Event, class Action>
void ForEachEvent(const std::vector<ClipTrackData<Event>>& tracks, Action action)
{
    for (const auto& track : tracks)
        std::ranges::for_each(track.clipEvents, action);
}

} // namespace

TimelineAbilityPlayer::TimelineAbilityPlayer(TimelineAbilitySpec& abilitySpec, const TimelineAbilityAssetBase& asset)
    : _abilitySpec(abilitySpec), _asset(asset)
{
    CacheMarks();
    CacheClips();
}

TimelineAbilityPlayer::~TimelineAbilityPlayer() = default;

void TimelineAbilityPlayer::CacheMarks()
{
    ForEachEvent(_asset.InstantCues, [&](const InstantCueMarkEvent& mark) { _cacheInstantCues.push_back(&mark); });
    ForEachEvent(_asset.ReleaseGameplayEffect, [&](const ReleaseGameplayEffectMarkEvent& mark) {
        // A mark whose catcher cannot be built is dropped here, so ReleaseEffects uses the pointer
        // without a test.
        if (auto catcher = mark.LoadTargetCatcher())
            _cacheReleaseGameplayEffect.push_back({&mark, std::move(catcher)});
    });
    ForEachEvent(_asset.InstantTasks, [&](const TaskMarkEvent& mark) {
        for (const InstantTaskData& record : mark.InstantTasks) {
            if (auto task = record.CreateTask(_abilitySpec))
                _cacheInstantTasks.push_back({mark.startFrame, std::move(task)});
        }
    });
    // Only tasks need the order: all of them start on frame 0.
    std::ranges::stable_sort(_cacheInstantTasks, {}, &RuntimeTaskMark::startFrame);
}

void TimelineAbilityPlayer::CacheClips()
{
    ForEachEvent(_asset.DurationalCues, [&](const DurationalCueClipEvent& clip) {
        auto cueSpec = clip.cue ? clip.cue->ApplyFrom(_abilitySpec) : nullptr;
        // Clips without a cue spec never enter the list, which lets the per-frame code and Stop
        // skip null checks.
        if (!cueSpec)
            return;
        cueSpec->StartFrame = clip.startFrame;
        cueSpec->EndFrame = clip.EndFrame();
        _cacheDurationalCueTrack.push_back({{clip.startFrame, clip.EndFrame()}, std::move(cueSpec)});
    });
    ForEachEvent(_asset.BuffGameplayEffects, [&](const BuffGameplayEffectClipEvent& clip) {
        // buffSpec starts out null and is set only when the clip applies its buff; RemoveBuff
        // relies on that.
        if (clip.gameplayEffect && clip.gameplayEffect->IsDurationalPolicy())
            _cacheBuffGameplayEffectTrack.push_back(
                {{clip.startFrame, clip.EndFrame()}, clip.gameplayEffect->SharedInstance(), {}});
    });
    ForEachEvent(_asset.OngoingTasks, [&](const TaskClipEvent& clip) {
        if (auto task = clip.ongoingTask.CreateTask(_abilitySpec))
            _cacheOngoingTaskTrack.push_back({{clip.startFrame, clip.EndFrame()}, std::move(task)});
    });
}

void TimelineAbilityPlayer::Play()
{
    // One before the first frame, since Tick increments before it plays.
    _currentFrame = -1;
    _playTotalTime = 0;
    _isPlaying = true;
    // A buff whose clip reaches past the last frame is still there from the previous activation.
    for (RuntimeBuffClip& clip : _cacheBuffGameplayEffectTrack)
        RemoveBuff(clip);
}

void TimelineAbilityPlayer::Tick()
{
    if (!_isPlaying)
        return;
    // A negative speed counts as 0, so the timeline never runs backwards. Time is summed after
    // scaling, so a change of speed affects only what follows: from a fresh start, a tick of 0.25
    // s at speed 2 adds 0.5 s, which at 30 frames a second makes frame 15 due and plays frames 0
    // to 15.
    _playTotalTime += std::max(0.0f, _abilitySpec.GetPlaySpeed()) * General::GASTimer::TimeDelta();
    const float dueTime = _playTotalTime * General::GASTimer::FrameRate;
    // A time that is not finite gives -1, which _currentFrame is never below, so no frame plays.
    const int dueFrame = std::isfinite(dueTime) ? Engine::ToInt(dueTime) : -1;

    // A listener may end the ability and activate it again inside a frame; the new run starts with the next tick.
    const int activation = _abilitySpec.ActiveCount();
    // Frames are caught up one by one, so a long tick skips no mark. _isPlaying is not tested
    // here: after a stop, the frames already due still run for their marks.
    while (_currentFrame < dueFrame && _abilitySpec.ActiveCount() == activation)
        TickFrame(++_currentFrame);

    if (_currentFrame >= FrameCount() && !_asset.ManualEndAbility) {
        // Cleared before the ability is ended, so a Stop called from there returns at once. Clips
        // that end by the last frame have been closed by their own end frame.
        _isPlaying = false;
        ++_currentFrame;
        _abilitySpec.TryEndAbility();
    }
}

void TimelineAbilityPlayer::TickFrame(int frame)
{
    // Taken before any callback of this frame can run, so that IsFrameRunPlaying can notice a new
    // activation.
    _frameActivation = _abilitySpec.ActiveCount();
    for (RuntimeDurationCueClip& clip : _cacheDurationalCueTrack)
        clip.cueSpec->Speed = _abilitySpec.GetPlaySpeed();

    // Marks that are due still fire after a stop; clips do not, since nothing would end them, nor for a run that began
    // inside this frame, which reaches their frames by itself.
    PlayInstantCues(frame);
    ReleaseEffects(frame);
    RunInstantTasks(frame);
    DriveDurationalCues(frame);
    DriveBuffs(frame);
    DriveOngoingTasks(frame);
}

void TimelineAbilityPlayer::PlayInstantCues(int frame)
{
    for (const InstantCueMarkEvent* mark : _cacheInstantCues) {
        if (mark->startFrame != frame)
            continue;
        for (const auto& cue : mark->cues) {
            if (cue)
                cue->ApplyFrom(_abilitySpec);
        }
    }
}

void TimelineAbilityPlayer::ReleaseEffects(int frame)
{
    for (const auto& [mark, catcher] : _cacheReleaseGameplayEffect) {
        if (mark->startFrame != frame)
            continue;
        catcher->Init(_abilitySpec.Owner);
        catcher->CatchTargetsNonAllocSafe(_abilitySpec.Target, _targets);
        // Each target gets each effect of the mark: 3 targets and 2 effects make 6 applications,
        // less any null entries.
        for (const auto& target : _targets) {
            for (const auto& effect : mark->gameplayEffectAssets) {
                if (target && effect)
                    _abilitySpec.Owner->ApplyGameplayEffectTo(effect->SharedInstance(), *target);
            }
        }
    }
}

void TimelineAbilityPlayer::RunInstantTasks(int frame)
{
    // Every task starts on frame 0, whatever its mark, and executes on its own frame. With marks
    // at 0 and 12, frame 0 starts and executes the first and then starts the second, which
    // executes on frame 12.
    for (const auto& [startFrame, task] : _cacheInstantTasks) {
        if (frame == 0)
            task->OnStart();
        if (frame == startFrame)
            task->OnExecute();
    }
}

void TimelineAbilityPlayer::DriveDurationalCues(int frame)
{
    // The state is asked anew before each call because the one before it may have stopped the run.
    // A clip from 10 to 15 gets OnAdd and OnTick on 10, and OnTick then OnRemove on 15; one of
    // zero length gets all three on one frame.
    for (RuntimeDurationCueClip& clip : _cacheDurationalCueTrack) {
        if (IsFrameRunPlaying() && frame == clip.startFrame)
            clip.cueSpec->OnAdd();
        if (IsFrameRunPlaying() && TicksOn(clip, frame))
            clip.cueSpec->OnTick();
        if (IsFrameRunPlaying() && EndsOn(clip, frame))
            clip.cueSpec->OnRemove();
    }
}

// Unlike cues and tasks, a buff leaves on its end frame even when the ability is ended manually,
// as EndsOn is not asked.
void TimelineAbilityPlayer::DriveBuffs(int frame)
{
    for (RuntimeBuffClip& clip : _cacheBuffGameplayEffectTrack) {
        if (IsFrameRunPlaying() && frame == clip.startFrame) {
            // The spec is known only once the call returns, so a Stop or Play made during it could
            // not remove this buff; the check below does.
            clip.buffSpec = _abilitySpec.Owner->ApplyGameplayEffectToSelf(clip.buff);
            // The clip, not the effect's own duration, decides its end.
            if (clip.buffSpec)
                clip.buffSpec->DurationPolicy = EffectsDurationPolicy::Infinite;
        }
        // Applying the buff may itself have stopped the ability, or stopped and started it again.
        if (!IsFrameRunPlaying() || frame == clip.endFrame)
            RemoveBuff(clip);
    }
}

void TimelineAbilityPlayer::DriveOngoingTasks(int frame)
{
    for (RuntimeTaskClip& clip : _cacheOngoingTaskTrack) {
        if (IsFrameRunPlaying() && frame == clip.startFrame) {
            clip.task->OnStart(frame);
            // Stopped from inside its own start, the task has gone on to set up what its end had just taken back.
            if (!IsFrameRunPlaying())
                clip.task->OnEnd(clip.endFrame);
        }
        if (IsFrameRunPlaying() && TicksOn(clip, frame))
            clip.task->OnTick(frame, clip.startFrame, clip.endFrame);
        if (IsFrameRunPlaying() && EndsOn(clip, frame))
            clip.task->OnEnd(frame);
    }
}

bool TimelineAbilityPlayer::IsFrameRunPlaying() const
{
    // The flag alone would miss a stop followed by a new Play, which sets it again; the activation
    // count tells the two runs apart.
    return _isPlaying && _abilitySpec.ActiveCount() == _frameActivation;
}

bool TimelineAbilityPlayer::TicksOn(const RuntimeClipInfo& clip, int frame) const
{
    // Under manual end, with 60 frames, a clip ending on 60 still ticks on frame 75, while one
    // ending on 59 ticks no more after 59.
    const bool runsOn = _asset.ManualEndAbility && clip.endFrame == FrameCount();
    return frame >= clip.startFrame && (frame <= clip.endFrame || runsOn);
}

bool TimelineAbilityPlayer::EndsOn(const RuntimeClipInfo& clip, int frame) const
{
    // Under manual end no cue or task is closed by its frame, not even one that ends early; that
    // is left to Stop.
    return !_asset.ManualEndAbility && frame == clip.endFrame;
}

void TimelineAbilityPlayer::RemoveBuff(RuntimeBuffClip& clip)
{
    // The reference is cleared before the removal, so a nested call finds nothing to remove twice.
    if (const EffectSpecRef buff = std::exchange(clip.buffSpec, nullptr))
        buff->RemoveSelf();
}

void TimelineAbilityPlayer::Stop()
{
    // A second call does nothing, and clearing the flag first holds back the remaining clips of a
    // frame in progress.
    if (!std::exchange(_isPlaying, false))
        return;
    for (RuntimeDurationCueClip& clip : _cacheDurationalCueTrack) {
        // Earlier end frames have had their OnRemove, except under manual end. The current frame
        // counts as open, since the stop may come before the clip's turn.
        if (_asset.ManualEndAbility || clip.endFrame >= _currentFrame)
            clip.cueSpec->OnRemove();
    }
    for (RuntimeBuffClip& clip : _cacheBuffGameplayEffectTrack)
        RemoveBuff(clip);
    // Tasks are ended whatever their state, so OnEnd also reaches those that have not started or
    // have already ended.
    for (RuntimeTaskClip& clip : _cacheOngoingTaskTrack)
        clip.task->OnEnd(clip.endFrame);
}

} // namespace GAS::Runtime
