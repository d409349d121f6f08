#pragma once

#include "engine/core/log.h"
#include "engine/platform/imgui_backend.h"

#include <deque>
#include <string>

namespace Engine {

struct DrawData;

/// Shows the log and the options of `DebugConsole` above the game. F1 opens and closes it.
class ConsoleOverlay {
public:
    ConsoleOverlay(SDL_Window& window, SDL_Renderer& renderer);

    /// True when the event is meant for the console and not for the game.
    bool Takes(const SDL_Event& event);
    bool WantsText() const;
    bool ShowsGizmos() const { return _showsGizmos; }

    void Draw(const DrawData& frame);

private:
    struct Line {
        Log::Level Level;
        std::string Text;
    };

    void DrawLog();

    ImGuiBackend _backend;
    std::deque<Line> _lines;
    Log::Listener _listener;
    bool _isOpen = true;
    bool _showsGizmos = true;
};

} // namespace Engine
