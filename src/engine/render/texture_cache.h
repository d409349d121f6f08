#pragma once

#include "engine/render/draw_data.h"

#include <map>
#include <unordered_map>

namespace Engine {

class Sprite;

/// Where a picture lies in a texture.
struct TexturePatch {
    TextureId Texture = 0;
    Rect Uv; ///< `Min` belongs to the picture's bottom left corner.

    /// What the patch covers: for a sprite a part of the unit square, for a glyph pixels from its origin.
    Rect Extent;
};

/// Gathers whatever is on screen, sprites of any atlas and glyphs alike, on one large texture, each at about the size
/// at which it is shown. Drawing order therefore never breaks a batch, shrunken sprites do not shimmer, and a picture
/// that is never shown is never unpacked. A full sheet is simply begun again.
class TextureCache {
public:
    /// Changes to textures are noted in `output`.
    explicit TextureCache(DrawData& output) : _output(output) {}

    /// Patches handed out before this call may no longer be used.
    void BeginFrame();

    const TexturePatch& ForSprite(const Sprite& sprite, float pixelsPerUnit);
    const TexturePatch& White();

    /// For pictures made elsewhere, under keys that have `ForeignKey` set.
    const TexturePatch* Find(std::uint64_t key);
    const TexturePatch& Add(std::uint64_t key, const Bitmap& pixels, const Rect& extent);

    static constexpr std::uint64_t ForeignKey = std::uint64_t{1} << 63;

private:
    /// A row of a sheet, filled from the left with pictures of about one height.
    struct Shelf {
        TextureId Sheet = 0;
        int Top = 0;
        int Used = 0;
    };

    struct Entry {
        TexturePatch Patch;
        bool Alone = false; ///< Too large to share a sheet.
        std::int64_t LastUsed = 0;
    };

    Shelf& ShelfFor(int width, int height);
    TextureId CreateTexture(int width, int height);
    void DropIdlePictures();
    void DropSheets();

    DrawData& _output;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::vector<std::uint64_t> _alone;
    std::vector<TextureId> _sheets;
    std::map<int, Shelf> _openShelves;
    int _sheetUsed = 0;
    std::size_t _sheetsAllowed = 1;
    std::int64_t _frame = 0;
    std::int64_t _lastRestart = -1;
    TextureId _lastTexture = 0;
};

} // namespace Engine
