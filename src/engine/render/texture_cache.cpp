/*
 * Keeps scaled copies of pictures in textures and notes in the output which textures to create,
 * fill and drop. A request becomes a key; if no entry has it, the picture is resampled and placed
 * on a shelf of a shared sheet, or in a texture of its own when large. Sheets are added freely
 * during a frame, and only `BeginFrame` drops anything, so patches stay valid until then.
 */
#include "engine/render/texture_cache.h"

#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int SheetWidth = 4096;
constexpr int SheetHeight = 2048;
constexpr std::size_t MostSheets = 4;
constexpr int LargestSharedSide = 520;
constexpr int IdleFrames = 25;
constexpr int SettlingFrames = 250;
constexpr int SmallestLevel = 10;
constexpr std::uint64_t WhiteKey = 0;

/// Each level is smaller than the one before by the square root of two, which bilinear filtering bridges cleanly.
int LevelFor(const Sprite& sprite, float pixelsPerUnit)
{
    const float storedPerUnit = static_cast<float>(sprite.Stored().Canvas[0]) / sprite.Size().x;
    // Two levels halve the size: stored at 2 pixels per unit and shown at 1, this gives 2.1, so
    // level 2. The 0.1 lets a ratio just short of a step reach the smaller level. A sprite shown
    // larger than it is stored stays at level 0.
    const float level = 2 * std::log2(storedPerUnit / pixelsPerUnit) + 0.1f;
    return level > 0 ? static_cast<int>(std::min(level, float{SmallestLevel})) : 0;
}

struct ScaledAxis {
    ResampleAxis Sampling;
    float From = 0;
    float To = 0;
};

/// Keeps a blank pixel beside a trimmed edge, so that the edge stays smooth when the sprite moves or turns.
ScaledAxis ScaleAxis(int canvas, int keptStart, int keptCount, double scale)
{
    const int count = std::max(1, static_cast<int>(std::lround(canvas * scale)));
    // Taken from the rounded count, so that whole pixels span the canvas exactly.
    const double step = static_cast<double>(canvas) / count;
    const int first = std::max(0, static_cast<int>(std::floor(keptStart / step)) - 1);
    const int last = std::min(count, static_cast<int>(std::ceil((keptStart + keptCount) / step)) + 1);
    const auto share = [&](int pixel) { return static_cast<float>(pixel) / static_cast<float>(count); };
    // A canvas of 100 at scale 0.5, keeping 40 from 20, has step 2 and covers pixels 9 to 31 of
    // 50. Sampling starts at -2, counted from the kept part, and the shares are 0.18 and 0.62.
    return {{last - first, first * step - keptStart, step}, share(first), share(last)};
}

int ShelfHeight(int height)
{
    // Rounding lets pictures of similar height share a shelf: 20 becomes 24, and 70 becomes 96.
    const int step = height <= 64 ? 8 : 32;
    return (height + step - 1) / step * step;
}

} // namespace

void TextureCache::BeginFrame()
{
    ++_frame;
    DropIdlePictures();
    if (_sheets.size() <= _sheetsAllowed)
        return;

    // Overflowing again so soon means that the screen really needs this much, or that the window is being resized.
    const bool isSoon = _lastRestart >= 0 && _frame - _lastRestart < SettlingFrames;
    // The first overflow starts again with one sheet. Another within the settling time raises the
    // allowance to the sheets now in use, unless they exceed `MostSheets`.
    if (isSoon && _sheets.size() <= MostSheets)
        _sheetsAllowed = _sheets.size();
    else
        DropSheets();
}

const TexturePatch& TextureCache::ForSprite(const Sprite& sprite, float pixelsPerUnit)
{
    const int level = LevelFor(sprite, pixelsPerUnit);
    // The level fits in the low 8 bits, so sprite 3 at level 2 has key 770. The 32-bit id ends far
    // below `ForeignKey`.
    const std::uint64_t key = std::uint64_t{sprite.Id()} << 8 | level;
    if (const TexturePatch* patch = Find(key))
        return *patch;

    const AtlasFormat::Entry& stored = sprite.Stored();
    const double scale = std::exp2(-0.5 * level);
    const ScaledAxis across = ScaleAxis(stored.Canvas[0], stored.Kept[0], stored.Kept[2], scale);
    const ScaledAxis down = ScaleAxis(stored.Canvas[1], stored.Kept[1], stored.Kept[3], scale);
    // Stored rows count from the top but the extent from the bottom, so the two vertical ends
    // swap.
    const Rect extent{{across.From, 1 - down.To}, {across.To, 1 - down.From}};
    return Add(key, Resample(sprite.Decode(), across.Sampling, down.Sampling), extent);
}

const TexturePatch& TextureCache::White()
{
    if (const TexturePatch* patch = Find(WhiteKey))
        return *patch;
    Bitmap pixel(1, 1);
    std::ranges::fill(pixel.Pixels, 255);
    return Add(WhiteKey, pixel, {{0, 0}, {1, 1}});
}

const TexturePatch* TextureCache::Find(std::uint64_t key)
{
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return nullptr;
    found->second.LastUsed = _frame;
    return &found->second.Patch;
}

const TexturePatch& TextureCache::Add(std::uint64_t key, const Bitmap& pixels, const Rect& extent)
{
    DrawData::Upload upload{.Pixels = Extrude(pixels)};
    const int width = upload.Pixels.Width;
    const int height = upload.Pixels.Height;
    const bool alone = std::max(width, height) > LargestSharedSide;
    if (alone) {
        upload.Texture = CreateTexture(width, height);
        _alone.push_back(key);
    } else {
        Shelf& shelf = ShelfFor(width, ShelfHeight(height));
        upload.Texture = shelf.Sheet;
        upload.X = shelf.Used;
        upload.Y = shelf.Top;
        shelf.Used += width;
    }

    const Vec2 textureSize = alone ? Vec2(width, height) : Vec2(SheetWidth, SheetHeight);
    // Leaves out the outermost pixel on each side. `Min` takes the larger row because rows count
    // downwards and it stands for the bottom.
    const Rect uv{Vec2(upload.X + 1, upload.Y + height - 1) / textureSize,
                  Vec2(upload.X + width - 1, upload.Y + 1) / textureSize};
    const Entry entry{{upload.Texture, uv, extent}, alone, _frame};
    _output.Uploads.push_back(std::move(upload));
    // The reference survives later additions, since an `unordered_map` does not move its elements
    // when it grows.
    return _entries.insert_or_assign(key, entry).first->second.Patch;
}

TextureCache::Shelf& TextureCache::ShelfFor(int width, int height)
{
    Shelf& shelf = _openShelves[height];
    // Texture ids begin at 1, so 0 marks a shelf that the map has only just made.
    if (shelf.Sheet != 0 && shelf.Used + width <= SheetWidth)
        return shelf;

    if (_sheets.empty() || _sheetUsed + height > SheetHeight) {
        _sheets.push_back(CreateTexture(SheetWidth, SheetHeight));
        _sheetUsed = 0;
    }
    // Replaces a full shelf of this height; the pictures on the old one stay where they are.
    shelf = {_sheets.back(), _sheetUsed, 0};
    _sheetUsed += height;
    return shelf;
}

TextureId TextureCache::CreateTexture(int width, int height)
{
    _output.Created.push_back({++_lastTexture, width, height});
    return _lastTexture;
}

void TextureCache::DropIdlePictures()
{
    std::erase_if(_alone, [this](std::uint64_t key) {
        const Entry& entry = _entries.at(key);
        if (_frame - entry.LastUsed <= IdleFrames)
            return false;
        _output.Dropped.push_back(entry.Patch.Texture);
        _entries.erase(key);
        return true;
    });
}

void TextureCache::DropSheets()
{
    _output.Dropped.insert(_output.Dropped.end(), _sheets.begin(), _sheets.end());
    _sheets.clear();
    // Open shelves name sheets that are now dropped, and new pictures would otherwise land on
    // them.
    _openShelves.clear();
    std::erase_if(_entries, [](const auto& entry) { return !entry.second.Alone; });
    _sheetsAllowed = 1;
    _lastRestart = _frame;
}

} // namespace Engine
