#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <any>
#include <functional>
#include <span>
#include <vector>

namespace Game::General::GameBlock {

/// What a search for a tile answers when there is none.
inline constexpr Vec2i NoTile{-1, -1};

/// The grid of the board. It converts between tiles and positions, holds one piece of data for each tile, and visits
/// tiles column by column, each from the bottom. Tile centres lie on the grid points, tile (0, 0) on the object.
class GBlockGeneral final : public Engine::Component {
public:
    using Visit = std::function<void(Vec2i)>;
    using Test = std::function<bool(Vec2i)>;
    /// A corner of a rectangle of tiles; none means that corner of the board.
    using Corner = std::optional<Vec2i>;

    static constexpr std::array<Vec2i, 4> CrossOffsets{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    static constexpr std::array<Vec2i, 8> SquareOffsets{
        {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

    /// Columns and rows.
    Vec2i XYCount{0};
    Vec2 BlockSize{1};
    DESCRIBE_FIELDS(XYCount, BlockSize)

    int X() const { return XYCount.x; }
    int Y() const { return XYCount.y; }
    bool Contains(Vec2i tile) const { return tile.x >= 0 && tile.x < X() && tile.y >= 0 && tile.y < Y(); }

    /// The local position of a tile; (0, 0) for one off the grid.
    Vec2 GetXY(Vec2i tile) const;
    Vec2 GetXY(int x, int y) const { return GetXY({x, y}); }
    /// The tile under a point of the world, or `NoTile`. The grid's scale is not applied.
    Vec2i WorldToGrid(Vec2 world) const;

    /// These two throw `std::out_of_range` for a tile off the grid.
    void SetTileData(int x, int y, std::any data) { GetTileData(x, y) = std::move(data); }
    std::any& GetTileData(int x, int y);
    /// The tiles that pass.
    std::vector<Vec2i> GetTileData(const Test& filter) const;

    void For(const Visit& callback) const { ForMinMax(callback); }
    /// The corners are included, may come in any order, and are moved onto the grid.
    void ForMinMax(const Visit& callback, Corner start = {}, Corner end = {}) const;
    Vec2i GetRandomTileCoordinate(Corner start = {}, Corner end = {}) const;
    Vec2i GetRandomFilterCoordinate(const Test& filter, Corner start = {}, Corner end = {}) const;

    // Neighbours off the grid are passed over: they neither pass nor fail.
    void ForCross(Vec2i tile, const Visit& callback) const { ProcessPositions(tile, CrossOffsets, callback); }
    void ForSquare(Vec2i tile, const Visit& callback) const { ProcessPositions(tile, SquareOffsets, callback); }
    bool AnyCross(Vec2i tile, const Test& test) const { return CheckPositions(tile, CrossOffsets, test) > 0; }
    bool AnySquare(Vec2i tile, const Test& test) const { return CheckPositions(tile, SquareOffsets, test) > 0; }
    bool AllCross(Vec2i tile, const Test& test) const { return !AnyCross(tile, std::not_fn(test)); }
    bool AllSquare(Vec2i tile, const Test& test) const { return !AnySquare(tile, std::not_fn(test)); }
    void ProcessPositions(Vec2i tile, std::span<const Vec2i> offsets, const Visit& callback) const;
    /// How many of the neighbours pass.
    int CheckPositions(Vec2i tile, std::span<const Vec2i> offsets, const Test& test) const;

    /// Both are false for a column off the grid.
    bool AnyVertical(int x, const Test& test) const;
    bool AllVertical(int x, const Test& test) const;

    void OnCreated() override;

private:
    /// The lowest and the highest corner.
    std::pair<Vec2i, Vec2i> Bounds(Corner start, Corner end) const;
    bool IsEmpty() const { return X() <= 0 || Y() <= 0; }

    std::vector<std::any> TileData;
};

} // namespace Game::General::GameBlock

using Game::General::GameBlock::GBlockGeneral;
using Game::General::GameBlock::NoTile;
