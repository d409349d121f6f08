#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/render/atlas_format.h"
#include "engine/render/bitmap.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class DataNode;

/// How many SVG units make one world unit, which is one tile.
inline constexpr float SpriteUnitsPerWorldUnit = 128;

/// How a sprite fills an area.
enum class SpriteDrawMode {
    Simple, ///< Stretched.
    Sliced, ///< Its borders keep their size and the middle stretches.
    Tiled,  ///< Repeated from the bottom left corner.
};
DESCRIBE_ENUM(SpriteDrawMode, Simple, Sliced, Tiled)

/// One picture of an atlas. Its measures are in SVG units with y pointing up; its pixels stay compressed until it is
/// first drawn.
class Sprite {
public:
    Sprite(std::string name, const AtlasFormat::Entry& entry, std::string pixels);

    /// How data names a sprite: "Atlas/name". Throws `DataError`.
    static std::shared_ptr<const Sprite> FromReference(const DataNode& reference);

    const std::string& Name() const { return _name; }
    Vec2 Size() const { return {_entry.Size[0], _entry.Size[1]}; }
    Vec2 WorldSize() const { return Size() / SpriteUnitsPerWorldUnit; }

    /// The point that sits on the object's position: (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 Pivot() const { return {_entry.Pivot[0] / _entry.Size[0], 1 - _entry.Pivot[1] / _entry.Size[1]}; }

    /// The nine-slice borders: left and bottom, then right and top.
    Vec2 BorderMin() const { return {_entry.Slice[0], _entry.Slice[3]}; }
    Vec2 BorderMax() const { return {_entry.Slice[2], _entry.Slice[1]}; }
    bool HasBorder() const { return BorderMin() != Vec2(0) || BorderMax() != Vec2(0); }

    const AtlasFormat::Entry& Stored() const { return _entry; }

    /// Unpacks the part of the canvas that is not blank.
    Bitmap Decode() const;

    /// Never shared with another sprite, even one that has gone, so it can key a cache.
    std::uint32_t Id() const { return _id; }

private:
    std::string _name;
    AtlasFormat::Entry _entry;
    std::string _pixels;
    std::uint32_t _id;
};

/// The type of every sprite field. Data writes it as "Atlas/name".
using SpriteRef = std::shared_ptr<const Sprite>;

/// A set of sprites by name: the asset at "Assets/ABAssets/SpriteAtlas/<Atlas>.spriteatlasv2".
class SpriteAtlas final : public Asset {
public:
    static std::string AddressOf(std::string_view name);

    /// Throws `DataError` when the bytes are not a whole atlas.
    explicit SpriteAtlas(std::string_view bytes);

    /// None when the atlas has no sprite of that name.
    SpriteRef GetSprite(std::string_view name) const;

    const std::map<std::string, SpriteRef, std::less<>>& Sprites() const { return _sprites; }

private:
    std::map<std::string, SpriteRef, std::less<>> _sprites;
};

/// The sprite written "Atlas/name", or none.
SpriteRef FindSprite(std::string_view atlasAndName);

} // namespace Engine
