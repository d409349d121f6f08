/*
 * Plays named states made of tracks on scene objects. Play picks a state and shows it at once,
 * while OnFrame moves the normalized time on; both go through Show, which samples the state's
 * tracks at one shared progress and hands each to Move and Paint. The current state is a pointer
 * into States, so that entry must stay in place while it plays.
 */
#include "engine/animation/animator.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/image.h"

namespace Engine {
namespace {

void Move(const Animator::Track& track, SceneObject& target, float progress)
{
    // An empty curve falls back to the present coordinate, so a track with only X leaves y as it
    // is.
    if (!track.X.IsEmpty() || !track.Y.IsEmpty()) {
        const Vec3 now = target.LocalPosition();
        target.SetLocalPosition(Vec2(track.X.At(progress, now.x), track.Y.At(progress, now.y)));
    }
    if (!track.Turn.IsEmpty())
        target.SetLocalRotation(track.Turn.At(progress));
    if (!track.Scale.IsEmpty())
        target.SetLocalScale(track.Scale.At(progress));
}

void Paint(const Animator::Track& track, SceneObject& target, float progress)
{
    const SpriteRef* frame = nullptr;
    if (!track.Frames.empty()) {
        // Four frames at progress 0.5 give index 2. Progress 1 gives 4, which the next line brings
        // back to 3, the last frame.
        const auto index = static_cast<std::size_t>(ToInt(progress * static_cast<float>(track.Frames.size())));
        frame = &track.Frames[std::min(index, track.Frames.size() - 1)];
    }

    if (auto* renderer = target.GetComponent<SpriteRenderer>()) {
        if (frame)
            renderer->Sprite = *frame;
        renderer->Color.A = track.Alpha.At(progress, renderer->Color.A);
    } else if (auto* image = target.GetComponent<Image>()) {
        if (frame && *frame != image->GetSprite())
            image->SetSprite(*frame);
        image->Color.A = track.Alpha.At(progress, image->Color.A);
    }
}

} // namespace

void Animator::Play(std::string_view state, float normalizedTime)
{
    for (const auto& [name, candidate] : States) {
        if (name == state) {
            _state = &candidate;
            _stateName = name;
            _normalizedTime = normalizedTime;
            Show();
            return;
        }
    }
    Log::Warning("{} has no animation state '{}'", Node().Name, state);
}

void Animator::OnEnabled()
{
    // A state that was asked for while the object was hidden holds over the first.
    if (_state || States.empty())
        return;
    const auto& [name, first] = *States.begin();
    Play(name);
}

void Animator::OnFrame()
{
    if (!_state)
        return;
    // Taken before the time moves on, so the step that crosses 1 still shows the final moment.
    const bool isHolding = !_state->Loop && _normalizedTime >= 1;
    const float seconds = UsesRealTime ? Time::UnscaledDelta() : Time::Delta();
    const float step = seconds * Speed / _state->Seconds;
    // Also false for the undefined step of an infinite speed in a paused game.
    if (step > 0) {
        // A single frame adds at most one whole length, which also keeps an infinite step from
        // making the time infinite.
        _normalizedTime += std::min(step, 1.0f);
        if (!isHolding)
            Show();
    }
}

void Animator::Show() const
{
    // At a time of 2.25 a loop shows progress 0.25, while a state without Loop stays at 1.
    const float progress = _state->Loop ? _normalizedTime - std::floor(_normalizedTime) : Clamp01(_normalizedTime);
    for (const Track& track : _state->Tracks) {
        SceneObject& target = track.Target ? *track.Target : Node();
        Move(track, target, progress);
        Paint(track, target, progress);
    }
}

} // namespace Engine
