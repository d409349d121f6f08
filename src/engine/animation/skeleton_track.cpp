#include "engine/animation/skeleton_track.h"

#include "engine/animation/skeleton_pose.h"

namespace Engine {

float SkeletonTrack::Playhead::Advance(float seconds)
{
    const float step = seconds * TimeScale / Clip->Seconds;
    // A clip squeezed into no time at all has an infinite or undefined step, and is simply over.
    const float reached = Progress + (step < 1 ? std::max(step, 0.0f) : 1);
    Progress = reached < 1 ? reached : Loop ? reached - 1 : 1;
    return reached;
}

void SkeletonTrack::Playhead::ApplyTo(SkeletonPose& pose) const
{
    if (Clip)
        pose.Apply(*Clip, Progress);
}

void SkeletonTrack::Play(const SkeletonClip* clip, Playback playback, float startProgress)
{
    // An entry that is replaced before any of it has shown is not what the new one should mix out of.
    const bool hasShown = _mixElapsed > 0 || _mixSeconds <= 0;
    if (hasShown)
        _previous = _current;
    _current = {clip, playback.Loop, playback.TimeScale, startProgress};
    _mixSeconds = playback.MixSeconds;
    _mixElapsed = 0;
    ++_playCount;
    _hasListeners = playback.OnComplete || playback.OnEvent;
    _onComplete = std::move(playback.OnComplete);
    _onEvent = std::move(playback.OnEvent);
}

void SkeletonTrack::Reset()
{
    Play(nullptr, {});
    _previous = {};
}

void SkeletonTrack::Advance(float seconds)
{
    if (_mixElapsed < _mixSeconds) {
        _mixElapsed += seconds;
        if (_previous.Clip)
            _previous.Advance(seconds);
    }
    if (!_current.Clip || (!_current.Loop && _current.Progress >= 1))
        return;
    const float from = _current.Progress;
    const float to = _current.Advance(seconds);
    if (_hasListeners)
        Report(from, to);
}

void SkeletonTrack::Report(float from, float to)
{
    const unsigned playCount = _playCount;
    const bool loops = _current.Loop;
    // Copies: a callback may replace the members that it is called through.
    const auto onEvent = _onEvent;
    const auto onComplete = _onComplete;

    for (const SkeletonClip::Event& event : _current.Clip->Events) {
        const bool isPassed = from <= event.Progress && event.Progress < to;
        const bool isPassedOnNextRound = loops && event.Progress < to - 1;
        if (isPassed || isPassedOnNextRound)
            onEvent(event.Name);
        if (playCount != _playCount)
            return;
    }
    if (to >= 1)
        onComplete();
}

void SkeletonTrack::ApplyTo(SkeletonPose& pose) const
{
    if (_mixElapsed >= _mixSeconds) {
        _current.ApplyTo(pose);
        return;
    }
    SkeletonPose incoming = pose;
    _current.ApplyTo(incoming);
    _previous.ApplyTo(pose);
    pose.BlendTowards(incoming, _mixElapsed / _mixSeconds);
}

} // namespace Engine
