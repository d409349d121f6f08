/*
 * Cuts the bytes of an atlas into named sprites and finds them again by "Atlas/name". After the
 * signature come entries until the bytes run out: a record of fixed size, the name, then the
 * compressed pixels. Pixels are unpacked only on `Decode`, so damage to them shows there and not
 * on loading.
 */
#include "engine/render/sprite.h"

#include "engine/assets/asset_store.h"

#include <cstring>
#include <zstd.h>

namespace Engine {
namespace {

constexpr int LongestSide = 4096;

std::uint32_t NextSpriteId()
{
    // Ids begin at 1, which keeps sprite keys in the texture cache apart from its white pixel at
    // key 0.
    static std::uint32_t last = 0;
    return ++last;
}

std::string_view Take(std::string_view& bytes, std::size_t count)
{
    // Must come first: `substr` would quietly return a shorter piece, and `remove_prefix` may not
    // go past the end.
    if (count > bytes.size())
        throw DataError("the atlas is cut short");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

bool IsSound(const AtlasFormat::Entry& entry)
{
    const auto fits = [&](int axis) {
        const int canvas = entry.Canvas[axis];
        const int start = entry.Kept[axis];
        const int count = entry.Kept[axis + 2];
        // Subtracting cannot overflow once `start` is known not to be negative, while `start +
        // count` could. With a canvas of 100 and a start of 90, at most 10 pixels may be kept.
        return entry.Size[axis] > 0 && canvas > 0 && canvas <= LongestSide && start >= 0 && count > 0 &&
               count <= canvas - start;
    };
    return fits(0) && fits(1);
}

} // namespace

Sprite::Sprite(std::string name, const AtlasFormat::Entry& entry, std::string pixels)
    : _name(std::move(name)), _entry(entry), _pixels(std::move(pixels)), _id(NextSpriteId())
{
}

SpriteRef Sprite::FromReference(const DataNode& reference)
{
    SpriteRef sprite = FindSprite(reference.AsText());
    if (!sprite)
        reference.Fail("there is no sprite '" + reference.AsText() + "'; a sprite is written Atlas/name");
    return sprite;
}

Bitmap Sprite::Decode() const
{
    Bitmap bitmap(_entry.Kept[2], _entry.Kept[3]);
    std::vector<std::uint8_t>& pixels = bitmap.Pixels;
    // On failure zstd returns an error code that is a huge size, so this one comparison catches
    // both errors and too few pixels.
    if (ZSTD_decompress(pixels.data(), pixels.size(), _pixels.data(), _pixels.size()) != pixels.size())
        throw DataError("the pixels of the sprite '" + _name + "' are damaged");
    return bitmap;
}

std::string SpriteAtlas::AddressOf(std::string_view name)
{
    return Asset::AddressOf("SpriteAtlas/").append(name).append(".spriteatlasv2");
}

SpriteAtlas::SpriteAtlas(std::string_view bytes)
{
    if (Take(bytes, AtlasFormat::Signature.size()) != AtlasFormat::Signature)
        throw DataError("the file is no atlas of this version");

    while (!bytes.empty()) {
        AtlasFormat::Entry entry;
        // Copied because names and pixels of any length come before an entry, which may therefore
        // lie unaligned.
        std::memcpy(&entry, Take(bytes, sizeof entry).data(), sizeof entry);
        const std::string name(Take(bytes, entry.NameBytes));
        if (!IsSound(entry))
            throw DataError("the measures of the sprite '" + name + "' are damaged");
        // If a name occurs twice, the later entry wins.
        _sprites[name] = std::make_shared<Sprite>(name, entry, std::string(Take(bytes, entry.PixelBytes)));
    }
}

SpriteRef SpriteAtlas::GetSprite(std::string_view name) const
{
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

SpriteRef FindSprite(std::string_view atlasAndName)
{
    const std::size_t slash = atlasAndName.find('/');
    if (slash == std::string_view::npos)
        return nullptr;
    const auto atlas = Assets().Load<SpriteAtlas>(SpriteAtlas::AddressOf(atlasAndName.substr(0, slash)));
    return atlas ? atlas->GetSprite(atlasAndName.substr(slash + 1)) : nullptr;
}

} // namespace Engine
