#pragma once

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

namespace UI {

/// Lets its object swell and shrink to catch the eye, also while the game is paused.
class Pulse final : public Engine::Component {
public:
    float Scale = 1.15f;
    /// There and back.
    float Seconds = 1;
    DESCRIBE_FIELDS(Scale, Seconds)

    void OnFrame() override
    {
        _phase = std::fmod(_phase + Engine::Time::UnscaledDelta() / Seconds, 1.0f);
        const float swell = Engine::Eased(Engine::Ease::InOutSine, 1 - std::abs(2 * _phase - 1));
        Node().SetLocalScale(Engine::Lerp(1.0f, Scale, swell));
    }

private:
    float _phase = 0;
};

} // namespace UI
