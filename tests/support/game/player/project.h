#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>

namespace Player {

/// A building that the player wants next, and where. Whatever stands on the tile is to be demolished first.
struct Project {
    std::string Key;
    Vec2i Tile{0};
};

using Wish = std::optional<Project>;

} // namespace Player
