/*
 * Switches the animator between a countdown state and a flip state, both entered through Start.
 * Start records the speed, so Play can restore it after Pause has set it to zero.
 */
#include "game/buildings/place_countdown_effect.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace UI::Effect {
namespace {

constexpr char CountdownState[] = "Countdown";
constexpr char FlipState[] = "Flip";

} // namespace

void PlaceCountdownEffect::OnCreated()
{
    if (!animator)
        animator = Node().GetComponent<Engine::Animator>();
}

void PlaceCountdownEffect::SetShow(bool show)
{
    Node().RequireComponent<Engine::SpriteRenderer>().SetComponentEnabled(show);
}

// A countdown of 4 seconds gives a speed of 0.25; zero or less falls back to normal speed.
void PlaceCountdownEffect::StartCountdown(float countdown)
{
    // The clip is one second long.
    Start(CountdownState, countdown > 0 ? 1 / countdown : 1);
    flipEndAction = nullptr;
}

void PlaceCountdownEffect::StartFlip(Engine::Action endAction)
{
    Start(FlipState, 1);
    flipEndAction = std::move(endAction);
}

void PlaceCountdownEffect::Start(std::string state, float speed)
{
    animator->Speed = oldSpeed = speed;
    animator->Play(state);
    CurAnim = std::move(state);
}

void PlaceCountdownEffect::Play()
{
    animator->Speed = oldSpeed;
}

void PlaceCountdownEffect::Pause()
{
    animator->Speed = 0;
}

void PlaceCountdownEffect::OnFrame()
{
    // The member is emptied before the call, so the action runs once and may itself start another
    // flip without losing the new action.
    if (flipEndAction && animator->CurrentState() == FlipState && animator->NormalizedTime() >= 1)
        std::exchange(flipEndAction, nullptr)();
}

} // namespace UI::Effect
