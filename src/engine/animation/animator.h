#pragma once

#include "engine/animation/curve.h"
#include "engine/core/slot_map.h"
#include "engine/scene/component.h"

#include <string>

namespace Engine {

class Sprite;

/// Plays named sprite clips on its object and those below it, in the world or on a canvas. The first state starts
/// whenever the object is activated, and a change of state is immediate.
///
///     Animator:
///       States:
///         Burst:
///           Seconds: 0.4
///           Tracks:
///             - {Target: Flame, Frames: [Effect/a, Effect/b], Scale: [0.5, 1], Alpha: {0.7: 1, 1: 0}}
class Animator final : public Component {
public:
    /// What happens to one object; whatever is not given is left alone.
    struct Track {
        /// The animator's own object by default.
        Handle<SceneObject> Target;
        /// Shown one after the other, each for the same time.
        std::vector<std::shared_ptr<const Sprite>> Frames;
        /// `X` and `Y` are its local position, which on a canvas belongs to the rectangle and cannot be animated.
        Curve X, Y, Turn, Scale, Alpha;
        DESCRIBE_FIELDS(Target, Frames, X, Y, Turn, Scale, Alpha)
    };

    struct State {
        float Seconds = 1;
        /// Without it the state holds its last moment.
        bool Loop = false;
        std::vector<Track> Tracks;
        DESCRIBE_FIELDS(Seconds, Loop, Tracks)
    };

    SlotMap<std::string, State> States;
    float Speed = 1;
    /// Keeps it playing while the game is paused.
    bool UsesRealTime = false;
    DESCRIBE_FIELDS(States, Speed, UsesRealTime)

    /// From its start, or from the given part of its length. An unknown state is logged and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);

    const std::string& CurrentState() const { return _stateName; }
    /// How many times its length the current state has played; it goes on counting past 1.
    float NormalizedTime() const { return _normalizedTime; }

    void OnEnabled() override;
    void OnDisabled() override { _state = nullptr; }
    void OnFrame() override;

private:
    void Show() const;

    const State* _state = nullptr;
    std::string _stateName;
    float _normalizedTime = 0;
};

} // namespace Engine
