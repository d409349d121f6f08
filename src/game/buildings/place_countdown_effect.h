#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

#include <string>

namespace Engine {
class Animator;
}

namespace UI::Effect {

/// The hourglass over a building: it runs out with a construction or a production period, and flips between periods.
class PlaceCountdownEffect final : public Engine::Component {
public:
    /// The object's own when the template names none.
    Handle<Engine::Animator> animator;
    DESCRIBE_FIELDS(animator)

    /// The state last started.
    std::string CurAnim;

    void SetShow(bool show);
    void StartCountdown(float countdown);
    void StartFlip(Engine::Action endAction);
    void Play();
    void Pause();

    void OnCreated() override;
    void OnFrame() override;

private:
    void Start(std::string state, float speed);

    Engine::Action flipEndAction;
    float oldSpeed = 1;
};

} // namespace UI::Effect
