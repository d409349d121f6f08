#pragma once

#include "game/buildings/g_build_block_base.h"

namespace Engine {
class SpriteRenderer;
}

/// Bare land (TuDi), which fills every open tile without a building.
class TuDiBuild final : public GBuildBlockBase {
public:
    Handle<Engine::SpriteRenderer> Image1;
    /// The shore, for the Vikings' row 1.
    Handle<Engine::SpriteRenderer> Image2;
    DESCRIBE_FIELDS(Image1, Image2)

    void OnGInit(Vec2i xy, const cfg::data::Build* info) override;
};
