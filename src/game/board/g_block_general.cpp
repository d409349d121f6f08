/*
 * Maps tiles to local positions and world points back to tiles, stores a value for each tile, and
 * visits or picks tiles within a rectangle. Rectangle visits and random picks share one clamping
 * of corners. The data is a flat vector sized on creation, so XYCount must be set before then and
 * keep its value.
 */
#include "game/board/g_block_general.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

namespace Game::General::GameBlock {

void GBlockGeneral::OnCreated()
{
    TileData.resize(IsEmpty() ? 0 : X() * Y());
}

Vec2 GBlockGeneral::GetXY(Vec2i tile) const
{
    return Contains(tile) ? BlockSize * Vec2(tile) : Vec2(0);
}

Vec2i GBlockGeneral::WorldToGrid(Vec2 world) const
{
    Vec2 point = world - Vec2(Node().Position());
    if (const float degrees = Node().Rotation(); degrees != 0)
        point = Engine::Affine::From(Vec2(0), -degrees, Vec2(1)).Direction(point);

    // Adding a half before the floor puts tile edges midway between centres: with BlockSize 1, x
    // from -0.5 up to but not including 0.5 is column 0.
    const Vec2 cell = point / BlockSize + 0.5f;
    const Vec2i tile(Engine::FloorToInt(cell.x), Engine::FloorToInt(cell.y));
    return Contains(tile) ? tile : NoTile;
}

std::any& GBlockGeneral::GetTileData(int x, int y)
{
    if (!Contains({x, y}))
        throw std::out_of_range(fmt::format("tile ({}, {}) is off the board", x, y));
    // The index follows the visiting order, column by column: with 4 rows, tile (2, 1) is element
    // 2 * 4 + 1 = 9.
    return TileData.at(x * Y() + y);
}

std::vector<Vec2i> GBlockGeneral::GetTileData(const Test& filter) const
{
    std::vector<Vec2i> passed;
    For([&](Vec2i tile) {
        if (filter(tile))
            passed.push_back(tile);
    });
    return passed;
}

std::pair<Vec2i, Vec2i> GBlockGeneral::Bounds(Corner start, Corner end) const
{
    const Vec2i last = XYCount - 1;
    // The board must not be empty here, or the upper limit would be below zero. On a 5 by 4 board
    // the corners (7, 1) and (2, -3) clamp to (4, 1) and (2, 0), which are then sorted into (2, 0)
    // and (4, 1).
    const Vec2i first = glm::clamp(start.value_or(Vec2i(0)), Vec2i(0), last);
    const Vec2i second = glm::clamp(end.value_or(last), Vec2i(0), last);
    return {glm::min(first, second), glm::max(first, second)};
}

void GBlockGeneral::ForMinMax(const Visit& callback, Corner start, Corner end) const
{
    if (IsEmpty() || !callback)
        return;
    const auto [min, max] = Bounds(start, end);
    for (int x = min.x; x <= max.x; ++x) {
        for (int y = min.y; y <= max.y; ++y)
            callback({x, y});
    }
}

Vec2i GBlockGeneral::GetRandomTileCoordinate(Corner start, Corner end) const
{
    if (IsEmpty())
        return NoTile;
    const auto [min, max] = Bounds(start, end);
    // Range leaves out its upper end, so the + 1 lets the last column be drawn.
    const int x = Engine::Random::Range(min.x, max.x + 1);
    const int y = Engine::Random::Range(min.y, max.y + 1);
    return {x, y};
}

Vec2i GBlockGeneral::GetRandomFilterCoordinate(const Test& filter, Corner start, Corner end) const
{
    std::vector<Vec2i> passed;
    const auto collect = [&](Vec2i tile) {
        if (filter(tile))
            passed.push_back(tile);
    };
    ForMinMax(collect, start, end);
    return passed.empty() ? NoTile : passed[Engine::Random::Range(0, static_cast<int>(passed.size()))];
}

void GBlockGeneral::ProcessPositions(Vec2i tile, std::span<const Vec2i> offsets, const Visit& callback) const
{
    for (const Vec2i& offset : offsets) {
        if (Contains(tile + offset))
            callback(tile + offset);
    }
}

int GBlockGeneral::CheckPositions(Vec2i tile, std::span<const Vec2i> offsets, const Test& test) const
{
    int passed = 0;
    ProcessPositions(tile, offsets, [&](Vec2i neighbour) { passed += test(neighbour) ? 1 : 0; });
    return passed;
}

bool GBlockGeneral::AnyVertical(int x, const Test& test) const
{
    for (int y = 0; Contains({x, y}); ++y) {
        if (test({x, y}))
            return true;
    }
    return false;
}

bool GBlockGeneral::AllVertical(int x, const Test& test) const
{
    // The column is checked first because AnyVertical is false off the grid, and negating that
    // would report that all tiles pass.
    return x >= 0 && x < X() && !AnyVertical(x, std::not_fn(test));
}

} // namespace Game::General::GameBlock
