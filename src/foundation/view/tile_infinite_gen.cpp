/*
 * Creates the grid of tile copies once, then only moves them around the centre in whole tiles.
 */
#include "foundation/view/tile_infinite_gen.h"

#include "engine/scene/template.h"

namespace Velmor::Gen {

void TileInfiniteGen::OnCreated()
{
    for (int i = 0; Tile && i < X() * Y(); ++i)
        Gens.emplace_back(Tile->Instantiate(&Node(), Vec3(0)));
}

void TileInfiniteGen::UpdatePosition(Vec2 centerPosition, bool isUpdate)
{
    constexpr float tolerance = 0.00001f;
    const Vec2 moved = centerPosition - _center;
    if (!isUpdate && glm::dot(moved, moved) < tolerance * tolerance)
        return;
    _center = centerPosition;

    // With TileSize 2, a 3 by 3 grid and the centre (5, 0), floor gives (2, 0); less the whole
    // halves (1, 1) that is (1, -1), so the first tile goes to (2, -2).
    const Vec2 first = glm::floor(centerPosition / TileSize) - Vec2(X() / 2, Y() / 2);
    for (int i = 0; i < std::ssize(Gens); ++i) {
        const Vec2 cell(i / Y(), i % Y());
        if (Gens[i])
            Gens[i]->SetPosition(Vec3((first + cell) * TileSize, 0));
    }
}

} // namespace Velmor::Gen
