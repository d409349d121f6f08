#pragma once

#include "engine/scene/scene_object.h"

namespace Velmor::Tools {

/// Keeps its object at one place among its siblings, and so in the drawing order.
class SetIndexUpdate final : public Engine::Component {
public:
    int index = 0;

    DESCRIBE_FIELDS(index)

    void OnLateFrame() override { Node().SetSiblingIndex(index); }
};

} // namespace Velmor::Tools
