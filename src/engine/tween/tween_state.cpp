/*
 * Moves tweens through time. Once a frame the player adds the time passed to each tween that is
 * not a step and calls `Seek`, which runs the callbacks and settles whether the end is reached.
 * `Show` then applies the value for that moment and seeks the steps, so nested sequences follow
 * the clock of the outermost one.
 */
#include "engine/tween/tween_state.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

/// Frames that add up to the duration but for rounding finish the tween.
constexpr float Slack = 1e-5f;

} // namespace

float TweenState::TotalDuration() const
{
    return Plays == Tween::Forever ? std::numeric_limits<float>::infinity() : Duration * static_cast<float>(Plays);
}

void TweenState::Seek(float elapsed)
{
    if (!std::exchange(HasStarted, true))
        Started();
    // A sequence goes on seeking steps that have ended, and `hadEnded` keeps them from completing
    // again. The test for `Elapsed > 0` lets a tween without length still have its one end.
    const bool hasEnded = elapsed + Slack >= TotalDuration();
    const bool hadEnded = Elapsed > 0 && Elapsed >= TotalDuration();
    Elapsed = hasEnded ? TotalDuration() : elapsed;
    if (!IsActive() || (hasEnded && hadEnded))
        return;

    // An odd number of plays ends at the far end, an even number back at the start.
    if (Duration <= 0 || (hasEnded && Plays % 2 == 1)) {
        Show(Duration);
    } else {
        // Folds time into there and back: with a duration of 2, an elapsed time of 3 shows 1 on
        // the way back, and 5 shows 1 on the way out again.
        const float phase = hasEnded ? 0 : std::fmod(Elapsed, 2 * Duration);
        Show(phase <= Duration ? phase : 2 * Duration - phase);
    }
    if (IsActive())
        Updated();
    if (hasEnded && IsActive()) {
        // A step stays at hand, because its sequence may come back through it.
        IsOver = !IsStep || Duration <= 0;
        Completed();
    }
}

void TweenState::Show(float time)
{
    if (Apply)
        Apply(Duration > 0 ? Eased(Curve, time / Duration) : 1);

    // Backward, the steps are undone in reverse, so the earliest of several on one value has the
    // last word. Each is taken down to 0 once and then left alone. A callback may end the sequence
    // midway, hence the check before each step.
    const bool isForward = time >= _shownTime;
    _shownTime = time;
    if (isForward) {
        for (const Step& step : Steps) {
            if (IsActive() && time >= step.Start)
                step.State->Seek(time - step.Start);
        }
    } else {
        for (auto step = Steps.rbegin(); step != Steps.rend(); ++step) {
            if (IsActive() && step->State->Elapsed > 0)
                step->State->Seek(std::max(time - step->Start, 0.0f));
        }
    }
}

void TweenState::Complete()
{
    // Endless plays have no end to jump to, so they count as one.
    if (Plays == Tween::Forever)
        Plays = 1;
    // Otherwise a step that has already ended would be taken as done and skipped.
    Elapsed = 0;
    Seek(TotalDuration());
}

void TweenPlayer::OnPhase(Phase phase)
{
    if (phase != Phase::Tweens)
        return;
    // By index: callbacks make tweens, and those wait for the next frame.
    for (std::size_t i = 0, count = Playing.size(); i < count; ++i) {
        TweenState& tween = *Playing[i];
        if (tween.IsStep || !tween.IsActive())
            continue;
        const float delta = tween.IsUnscaled ? Time::UnscaledDelta() : Time::Delta();
        if (!Guard("a tween", [&] { tween.Seek(tween.Elapsed + delta); }))
            tween.IsOver = true;
    }
    // Steps may leave this list because their sequence holds them too.
    std::erase_if(Playing, [](const auto& tween) { return tween->IsStep || !tween->IsActive(); });
}

} // namespace Engine
