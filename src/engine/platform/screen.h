#pragma once

#include "engine/core/math.h"
#include "engine/core/shared.h"

namespace Engine {

/// The surface that the game draws on. A window keeps it up to date; without one it stays as it is set. Reach it as
/// `Shared<Screen>()`. Screen points are pixels from the bottom left.
struct Screen {
    int Width = 1280;
    int Height = 640;

    Vec2 Size() const { return {Width, Height}; }
};

} // namespace Engine
