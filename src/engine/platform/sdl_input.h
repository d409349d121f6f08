#pragma once

#include "engine/platform/input.h"

union SDL_Event;

namespace Engine {

/// What an SDL event means to the game, if anything. `density` is pixels to a window unit.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, Vec2 screenSize, float density);

} // namespace Engine
