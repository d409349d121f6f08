/*
 * Makes tweens and carries out what is asked of them through their handles. A new state goes on
 * the player's list, which owns it, while a `Tween` holds only a weak pointer and so does nothing
 * once the state is gone. Adding a tween to a sequence marks it as a step and gives the sequence a
 * share in it; from then on the sequence drives it instead of the player.
 */
#include "engine/tween/tween.h"

#include "engine/core/portable_math.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_state.h"

namespace Engine {
namespace {

// The step's length is read here, so its number of plays has to be set before it is added. A step
// of 0.3 seconds at 0.5 makes the sequence at least 0.8 long; one that plays forever makes it
// endless.
void AddStep(TweenState& sequence, float start, std::shared_ptr<TweenState> step)
{
    step->IsStep = true;
    if (sequence.Steps.empty() && sequence.Owner == Lifetime::Application())
        sequence.Owner = step->Owner;
    sequence.Duration = std::max(sequence.Duration, start + step->TotalDuration());
    sequence.Steps.push_back({start, std::move(step)});
}

// The lambdas hold a handle rather than the reference, because the tween can outlive the object
// under another owner. With the object gone, reading answers the target value and writing does
// nothing.
Tween Animate(SceneObject& object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3), Vec3 to,
              float seconds)
{
    const LifeHandle<SceneObject> target = object;
    const auto read = [=] { return target ? (*target.*get)() : to; };
    const auto write = [=](Vec3 value) {
        if (target)
            (*target.*set)(value);
    };
    return Tweens::To(target, read, write, to, seconds);
}

// Goes by index up to the count at the start, because completion callbacks may add tweens: that
// can move the list's storage, and the new ones are not meant. Steps are passed over, since they
// end with their sequence. The killed stay on the list until the player next clears it.
template <class Predicate>
void KillWhere(Predicate isMeant, bool complete)
{
    const auto& playing = Shared<TweenPlayer>().Playing;
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        if (!playing[i]->IsStep && isMeant(*playing[i]))
            Tween(playing[i]).Kill(complete);
    }
}

} // namespace

bool Tween::IsActive() const
{
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Tween::Kill(bool complete) const
{
    const auto state = _state.lock();
    if (!state || !state->IsActive())
        return;
    if (complete)
        state->Complete();
    // Needed after completing too, because a step that reaches its end is otherwise kept for its
    // sequence.
    state->IsOver = true;
}

// Every setter comes through here, and the returned handle lets calls be chained even when the
// tween is gone.
template <class Field, class Value>
Tween Tween::Set(Field TweenState::*field, Value value) const
{
    if (const auto state = _state.lock())
        *state.*field = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const
{
    return Set(&TweenState::Curve, ease);
}
Tween Tween::SetUnscaled() const
{
    return Set(&TweenState::IsUnscaled, true);
}
Tween Tween::SetOwner(Lifetime owner) const
{
    return Set(&TweenState::Owner, owner);
}
Tween Tween::SetId(std::string id) const
{
    return Set(&TweenState::Id, std::move(id));
}
Tween Tween::SetBackAndForth(int count) const
{
    return Set(&TweenState::Plays, count);
}
Tween Tween::OnStart(Action callback) const
{
    return Set(&TweenState::Started, std::move(callback));
}
Tween Tween::OnUpdate(Action callback) const
{
    return Set(&TweenState::Updated, std::move(callback));
}
Tween Tween::OnComplete(Action callback) const
{
    return Set(&TweenState::Completed, std::move(callback));
}

// Starts the step where the sequence now ends, intervals included.
Tween Tween::Append(const Tween& step) const
{
    const auto sequence = _state.lock();
    if (const auto added = step._state.lock(); sequence && added)
        AddStep(*sequence, sequence->Duration, added);
    return *this;
}

// After steps of 0.3 and 0.5 seconds have been appended, this one starts at 0.3 with the second.
// An interval added since makes no difference, as only the last step's start counts.
Tween Tween::Join(const Tween& step) const
{
    const auto sequence = _state.lock();
    if (const auto added = step._state.lock(); sequence && added)
        AddStep(*sequence, sequence->Steps.empty() ? 0 : sequence->Steps.back().Start, added);
    return *this;
}

// Only moves the end, which is where the next appended step starts.
Tween Tween::AppendInterval(float seconds) const
{
    if (const auto sequence = _state.lock())
        sequence->Duration += seconds;
    return *this;
}

Tween Tweens::Progress(Lifetime owner, float seconds, std::function<void(float)> apply)
{
    // The reference points into the list, so nothing here may add another tween before its last
    // use.
    const auto& state = Shared<TweenPlayer>().Playing.emplace_back(std::make_shared<TweenState>());
    state->Owner = owner;
    state->Duration = seconds > 0 ? seconds : 0;
    state->Apply = std::move(apply);
    return Tween(state);
}

Tween Tweens::Sequence()
{
    // The application's lifetime stands for having no owner yet, which is what `AddStep` looks
    // for.
    return Progress(Lifetime::Application(), 0, nullptr);
}

Tween Tweens::Move(SceneObject& object, Vec3 to, float seconds)
{
    return Animate(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween Tweens::LocalMove(SceneObject& object, Vec3 to, float seconds)
{
    return Animate(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Tweens::Scale(SceneObject& object, Vec3 to, float seconds)
{
    return Animate(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Tweens::Scale(SceneObject& object, float to, float seconds)
{
    return Scale(object, Vec3(to), seconds);
}

Tween Tweens::ShakePosition(SceneObject& object, float seconds, Vec2 strength, int vibrato, float randomness)
{
    // At least two jolts, because the fade divides by one less than their number. Half a second at
    // 10 a second gives five of 0.1 seconds, with strengths of 1, 0.75, 0.5, 0.25 and 0; the last
    // therefore lands on the resting position.
    const int count = std::max(ToInt(seconds * static_cast<float>(vibrato)), 2);
    const float stepSeconds = seconds / static_cast<float>(count);
    // Read when the shake is made, not when it begins to play, and shared by all jolts so that
    // they do not drift.
    const Vec3 rest = object.LocalPosition();
    Tween shake = Sequence();
    float degrees = Random::Range(0.0f, 360.0f);
    for (int left = count - 1; left >= 0; --left) {
        const Vec2 direction(Cos(glm::radians(degrees)), Sin(glm::radians(degrees)));
        const float fade = static_cast<float>(left) / static_cast<float>(count - 1);
        shake.Append(LocalMove(object, rest + Vec3(direction * strength * fade, 0), stepSeconds));
        degrees += 180 + Random::Range(-randomness, randomness);
    }
    return shake;
}

void Tweens::Kill(std::string_view id, bool complete)
{
    KillWhere([id](const TweenState& tween) { return tween.Id == id; }, complete);
}

void Tweens::KillAll(const Object& owner, bool complete)
{
    const Lifetime existence = owner.Existence();
    const Lifetime life = owner.CurrentLife();
    KillWhere([=](const TweenState& tween) { return tween.Owner == existence || tween.Owner == life; }, complete);
}

} // namespace Engine
