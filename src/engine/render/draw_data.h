#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

#include <array>
#include <vector>

namespace Engine {

using TextureId = std::uint32_t;

struct Vertex {
    Vec2 Position; ///< In pixels from the top left.
    Vec2 Uv;
    std::array<std::uint8_t, 4> Tint; ///< Premultiplied.
};

/// One frame as plain data, which is all that a window needs to show it: the changes to its textures, then quads in
/// batches of one draw call each.
struct DrawData {
    struct NewTexture {
        TextureId Texture = 0;
        int Width = 0;
        int Height = 0;
    };

    struct Upload {
        TextureId Texture = 0;
        int X = 0;
        int Y = 0;
        Bitmap Pixels;
    };

    struct Batch {
        TextureId Texture = 0;
        PixelRect Clip;
        int FirstQuad = 0;
        int QuadCount = 0;
    };

    std::vector<TextureId> Dropped;
    std::vector<NewTexture> Created;
    std::vector<Upload> Uploads;

    std::vector<Vertex> Vertices; ///< Four to a quad, in order around it.
    std::vector<Batch> Batches;
};

} // namespace Engine
