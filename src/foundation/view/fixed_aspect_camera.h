#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmor::Tools {

/// Keeps its object's camera at least as wide as a ratio, with empty bands above and below on a narrower screen.
class FixedAspectCamera final : public Engine::Component {
public:
    Vec2 targetAspect{18, 9};

    DESCRIBE_FIELDS(targetAspect)

    void UpdateViewport();

    void OnCreated() override { UpdateViewport(); }
    /// A window can be resized at any time.
    void OnFrame() override;

private:
    Vec2 _fittedScreen{0};
};

} // namespace Velmor::Tools
