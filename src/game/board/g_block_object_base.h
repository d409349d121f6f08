#pragma once

#include "engine/scene/component.h"

namespace Game::Block {

/// Base of everything that stands on a tile of the board.
class GBlockObjectBase : public Engine::Component {};

} // namespace Game::Block
