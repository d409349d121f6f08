#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

class GBuildBlockBase;

namespace Game::Block {
class GTooltipBlock;
}

namespace Game::Modes::Default {

/// The rows of the board: the town lies between a border row below and one above, and its gate is in the middle.
namespace BoardRows {
inline constexpr int BottomBorder = 0;
inline constexpr int FirstOfTown = 1;
inline constexpr int Center = 3;
inline constexpr int LastOfTown = 5;
inline constexpr int TopBorder = 6;
} // namespace BoardRows

/// What the default mode knows of one tile.
struct GBlockInfo {
    Handle<Block::GTooltipBlock> Tooltip;
    /// A building, land or nothing.
    Handle<GBuildBlockBase> Build;
    /// The current stage has opened the tile.
    bool IsActive = true;
    Vec2i XY{0};

    /// Whether a building with a table row stands here; land has none.
    bool HasBuilding() const;
};

} // namespace Game::Modes::Default

using Game::Modes::Default::GBlockInfo;
