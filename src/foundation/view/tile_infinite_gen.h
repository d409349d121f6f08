#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {
class Template;
}

namespace Velmor::Gen {

/// A background that looks endless: a fixed grid of tile copies that moves along with a centre, a whole tile at a time.
class TileInfiniteGen final : public Engine::Component {
public:
    std::shared_ptr<const Engine::Template> Tile;
    Vec2 TileSize{1};
    /// Columns and rows.
    Vec2 XYCount{0};

    DESCRIBE_FIELDS(Tile, TileSize, XYCount)

    int X() const { return Engine::ToInt(XYCount.x); }
    int Y() const { return Engine::ToInt(XYCount.y); }

    /// Does nothing for the centre that it already has, unless `isUpdate` is set.
    void UpdatePosition(Vec2 centerPosition, bool isUpdate);

    void OnCreated() override;
    void OnFirstFrame() override { UpdatePosition(Vec2(0), true); }

private:
    /// Column by column.
    std::vector<Handle<SceneObject>> Gens;
    Vec2 _center{0};
};

} // namespace Velmor::Gen
