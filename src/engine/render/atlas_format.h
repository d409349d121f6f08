#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The layout of a compiled atlas, shared by the game and the atlas compiler. A file is `Signature` followed by one
/// record for each picture, in name order: an `Entry`, the name, and the pixels (premultiplied RGBA, top row first,
/// compressed with zstd). Pictures are compressed one by one so that the game unpacks only those it shows.
namespace Engine::AtlasFormat {

inline constexpr std::string_view Signature = "TARNATL1";

struct Entry {
    std::uint32_t NameBytes = 0;
    std::uint32_t PixelBytes = 0;

    // In SVG units, from the top left.
    std::array<float, 2> Size{};
    std::array<float, 2> Pivot{};
    std::array<float, 4> Slice{}; ///< Left, top, right, bottom.

    /// How long a video shows this picture.
    float Seconds = 0;

    // In stored pixels. Only the part of the canvas that is not blank is kept.
    std::array<std::int32_t, 2> Canvas{};
    std::array<std::int32_t, 4> Kept{}; ///< Left, top, width, height.
};

} // namespace Engine::AtlasFormat
