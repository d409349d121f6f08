#pragma once

#include "engine/core/delegate.h"

#include <string_view>

namespace Engine {

class SkeletonPose;
struct SkeletonClip;

/// How a clip is played on a track.
struct Playback {
    /// Without it the clip holds its last pose.
    bool Loop = false;
    /// How long it takes over from whatever the track showed before.
    float MixSeconds = 0;
    float TimeScale = 1;
    /// Each time the clip reaches its end. Neither callback runs once the clip has been replaced.
    Action OnComplete{};
    Delegate<void(std::string_view name)> OnEvent{};
};

/// One layer of a skeleton's motion: the clip that is playing, and the one that it is still mixing out of.
class SkeletonTrack {
public:
    /// No clip lets the tracks below show through.
    void Play(const SkeletonClip* clip, Playback playback, float startProgress = 0);
    void Reset();

    const SkeletonClip* Clip() const { return _current.Clip; }
    float TimeScale() const { return _current.TimeScale; }

    /// The callbacks run inside the call and may replace the clip.
    void Advance(float seconds);
    void ApplyTo(SkeletonPose& pose) const;

private:
    struct Playhead {
        const SkeletonClip* Clip = nullptr;
        bool Loop = false;
        float TimeScale = 1;
        float Progress = 0;

        /// Answers where it has got to before it wraps round or stops.
        float Advance(float seconds);
        void ApplyTo(SkeletonPose& pose) const;
    };

    void Report(float from, float to);

    Playhead _current;
    Playhead _previous;
    float _mixSeconds = 0;
    float _mixElapsed = 0;
    /// Counts the clips played, which tells whether a callback has replaced this one.
    unsigned _playCount = 0;
    bool _hasListeners = false;
    Action _onComplete;
    Delegate<void(std::string_view)> _onEvent;
};

} // namespace Engine
