#pragma once

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class SceneObject;
struct TweenState;

/// Refers to a value that changes over time, or to a sequence of such changes. It plays from the next tween step on,
/// linearly and in game time unless told otherwise, and stops silently when its owner ends. Tweens step in the order in
/// which they were made, so the later of two on one value wins. Copies refer to the same tween; once it is over, or
/// when there never was one, every operation does nothing.
///
///     Tweens::Sequence()
///         .Append(Tweens::Scale(node, 1.2f, 0.3f).SetEase(Ease::OutBack))
///         .AppendInterval(2)
///         .SetUnscaled()
///         .OnComplete({this, &Toast::Hide});
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// False once it has completed, been killed or lost its owner.
    bool IsActive() const;
    /// With `complete`, it first jumps to its end and runs its completion callback.
    void Kill(bool complete = false) const;

    Tween SetEase(Ease ease) const;
    /// It then ignores the game's speed and plays on while the game is paused.
    Tween SetUnscaled() const;
    Tween SetOwner(Lifetime owner) const;
    Tween SetId(std::string id) const;
    /// Plays `count` times or `Forever`, every second time backward.
    Tween SetBackAndForth(int count) const;

    Tween OnStart(Action callback) const;
    /// After each step, the last one included.
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    // For sequences. A step runs on its sequence's clock, and the first step's owner becomes that of a sequence
    // without one.
    Tween Append(const Tween& step) const;
    /// Starts the step together with the one appended last.
    Tween Join(const Tween& step) const;
    Tween AppendInterval(float seconds) const;

private:
    template <class Field, class Value>
    Tween Set(Field TweenState::*field, Value value) const;

    std::weak_ptr<TweenState> _state;
};

/// Makes and kills tweens. Those of a scene object belong to its present life: they end when it is destroyed or goes
/// back to its pool. They start from the value that it has when they begin to play.
namespace Tweens {

/// Calls `apply` with the eased progress, from 0 to 1. A duration of 0 completes at the next step.
Tween Progress(Lifetime owner, float seconds, std::function<void(float)> apply);

/// Takes a float, vector or colour from one value to another.
template <class T, class Setter>
Tween Value(Lifetime owner, T from, T to, float seconds, Setter set)
{
    return Progress(owner, seconds, [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); });
}

/// The same from whatever `get` answers when the tween begins to play.
template <class T, class Getter, class Setter>
Tween To(Lifetime owner, Getter get, Setter set, T to, float seconds)
{
    return Progress(owner, seconds, [=, from = std::optional<T>()](float t) mutable {
        if (!from)
            from = get();
        set(t == 1 ? to : Lerp(*from, to, t));
    });
}

Tween Sequence();

// Given another owner, these play to their end even when the object has gone.
Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
Tween Scale(SceneObject& object, Vec3 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);

/// Jolts an object about its local position `vibrato` times a second, ever more faintly, and ends where it began. Each
/// jolt goes opposite the one before, give or take `randomness` degrees.
Tween ShakePosition(SceneObject& object, float seconds, Vec2 strength, int vibrato, float randomness);

void Kill(std::string_view id, bool complete = false);
/// Kills the tweens that the object, or its present life, owns.
void KillAll(const Object& owner, bool complete = false);

} // namespace Tweens
} // namespace Engine

using Engine::Ease;
using Engine::Tween;
namespace Tweens = Engine::Tweens;
