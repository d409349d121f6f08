#pragma once

#include "engine/core/math.h"
#include "game/board/g_block_object_base.h"

namespace cfg::data {
struct Build;
}

/// Whatever occupies a tile: it knows the tile and its row of the building table.
class GBuildBlockBase : public Game::Block::GBlockObjectBase {
public:
    /// Null for bare land.
    const cfg::data::Build* Info = nullptr;
    /// Column and row.
    Vec2i XY{0};

    void SetInfo(const cfg::data::Build* info) { Info = info; }
    /// False for a drag preview, which is never put on a tile, and after removal.
    bool IsInit() const { return _isInit; }
    /// Whether it has a row with that key, or with that class among its `Classifieds`.
    bool HasKey(std::string_view key) const;
    bool HasClass(int classification) const;

    /// Where characters walk in.
    virtual Vec3 EnterPosition() const;
    /// A null `info` keeps the row already set.
    virtual void OnGInit(Vec2i xy, const cfg::data::Build* info);
    virtual void OnGRemove() {}

    /// Runs `OnGRemove` once; the mode calls it ahead of the scene when it removes a building.
    void OnDestroyed() override;

private:
    bool _isInit = false;
};
