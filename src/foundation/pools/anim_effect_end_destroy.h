#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animator;
}

/// Returns an animated effect to its pool once it has played through, or when the object that carries it is put away.
class AnimEffectEndDestroy final : public Engine::Component {
public:
    void OnCreated() override;
    void OnFrame() override;
    void OnMessage(std::string_view name) override;

private:
    Handle<Engine::Animator> _animator;
    bool isAnimationFinished = false;
};
