/*
 * Draws a frame's batches of quads through an SDL renderer. Each `Paint` first brings the textures
 * up to date, then clears the target and draws the batches in order, each with its own clip and
 * texture. Showing the result is left to the caller, so that more can be drawn on top or the
 * pixels read back.
 */
#include "engine/platform/sdl_painter.h"

#include <SDL.h>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

/// What shows where no camera draws: the bands beside a viewport.
constexpr SDL_Color Backdrop{0x1b, 0x12, 0x19, 0xff};

// For colours that are already multiplied by their alpha: the result is source + target * (1 -
// source alpha). A source red of 0.5 with alpha 0.5 over a red of 1 gives 0.5 + 0.5 = 1.
SDL_BlendMode Premultiplied()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace

SdlPainter::SdlPainter(SDL_Window& window, bool waitForDisplay)
{
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, flags);
    if (!renderer)
        throw std::runtime_error("OpenGL is not available (" + std::string(SDL_GetError()) +
                                 "); install a graphics driver, such as the package libgl1-mesa-dri");
    // `_textures` is declared after `_renderer` and so is destroyed first, as it must be:
    // destroying a renderer frees its textures too.
    _renderer.reset(renderer, SDL_DestroyRenderer);
}

void SdlPainter::Paint(const DrawData& frame)
{
    UpdateTextures(frame);

    SDL_Renderer* renderer = _renderer.get();
    SDL_SetRenderDrawColor(renderer, Backdrop.r, Backdrop.g, Backdrop.b, Backdrop.a);
    SDL_RenderClear(renderer);
    for (const DrawData::Batch& batch : frame.Batches) {
        // Grows the shared index list to the largest batch so far; it never shrinks. Each quad
        // takes 6 indices for 4 vertices: with 12 indices present the next quad starts at vertex
        // 12 / 6 * 4 = 8 and adds 8, 9, 10, 8, 10, 11.
        for (int first = static_cast<int>(_indices.size() / 6 * 4); first < batch.QuadCount * 4; first += 4)
            _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});

        const SDL_Rect clip{batch.Clip.X, batch.Clip.Y, batch.Clip.Width, batch.Clip.Height};
        SDL_RenderSetClipRect(renderer, &clip);
        // The vertex pointers start at the batch's own first vertex, so the same indices, counted
        // from 0, serve every batch.
        const Vertex& first = frame.Vertices[std::size_t{4} * batch.FirstQuad];
        SDL_RenderGeometryRaw(renderer, _textures.at(batch.Texture).get(), &first.Position.x, sizeof first,
                              reinterpret_cast<const SDL_Color*>(first.Tint.data()), sizeof first, &first.Uv.x,
                              sizeof first, batch.QuadCount * 4, _indices.data(), batch.QuadCount * 6, sizeof(int));
    }
    // Otherwise the last batch's clip would stay in force for whatever the renderer draws next.
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlPainter::UpdateTextures(const DrawData& frame)
{
    // Dropping comes before creating, so an id that is in both lists ends up with its new texture.
    // Uploads come last, because `at` throws for a texture that does not exist yet.
    for (const TextureId texture : frame.Dropped)
        _textures.erase(texture);

    for (const DrawData::NewTexture& wanted : frame.Created) {
        SDL_Texture* texture = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 wanted.Width, wanted.Height);
        if (!texture)
            throw std::runtime_error("the graphics driver refused a texture: " + std::string(SDL_GetError()));
        _textures[wanted.Texture].reset(texture, SDL_DestroyTexture);
        SDL_SetTextureBlendMode(texture, Premultiplied());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }

    for (const DrawData::Upload& upload : frame.Uploads) {
        const Bitmap& bitmap = upload.Pixels;
        const SDL_Rect area{upload.X, upload.Y, bitmap.Width, bitmap.Height};
        // The last argument is the length of a bitmap row in bytes.
        SDL_UpdateTexture(_textures.at(upload.Texture).get(), &area, bitmap.Pixels.data(),
                          bitmap.Width * Bitmap::Channels);
    }
}

} // namespace Engine
