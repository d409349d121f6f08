#pragma once

#include <memory>
#include <vector>

union SDL_Event;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

/// Runs ImGui in an SDL window. The back ends that come with ImGui are packaged as documentation, which slim systems
/// leave out, so this is our own.
class ImGuiBackend {
public:
    ImGuiBackend(SDL_Window& window, SDL_Renderer& renderer);
    ~ImGuiBackend();

    /// True when ImGui wants the event for itself.
    bool Feed(const SDL_Event& event);

    void BeginFrame();
    void EndFrame();

private:
    SDL_Window& _window;
    SDL_Renderer& _renderer;
    std::shared_ptr<SDL_Texture> _font;
    bool _wasClicked = false;
    std::vector<int> _releasedKeys;
};

} // namespace Engine
