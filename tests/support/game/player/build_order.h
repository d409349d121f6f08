#pragma once

#include "support/game/player/project.h"

namespace Player {

/// What the town needs most among the buildings that are offered and have a tile, whether or not it can pay yet.
/// The order is the same on every difficulty: beds and food, the army for the coming wave, industry, the next wall.
Wish NextProject();

} // namespace Player
