#pragma once

#include "engine/render/draw_data.h"

#include <map>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

/// Turns a frame's `DrawData` into draw calls for one window, and holds the textures that it speaks of.
class SdlPainter {
public:
    /// Throws, saying what to install, when the window cannot be drawn in.
    SdlPainter(SDL_Window& window, bool waitForDisplay);

    SDL_Renderer& Renderer() const { return *_renderer; }

    /// Must be given every frame of its draw list, since each carries changes to the textures.
    void Paint(const DrawData& frame);

private:
    void UpdateTextures(const DrawData& frame);

    std::shared_ptr<SDL_Renderer> _renderer;
    std::map<TextureId, std::shared_ptr<SDL_Texture>> _textures;
    std::vector<int> _indices;
};

} // namespace Engine
