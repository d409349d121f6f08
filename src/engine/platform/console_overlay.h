#pragma once

#include "engine/core/log.h"

#include <deque>
#include <string>

union SDL_Event;
struct SDL_Renderer;
struct SDL_Window;

namespace Engine {

struct DrawData;

/// Shows the log and the options of `DebugConsole` above the game. F1 opens and closes it.
class ConsoleOverlay {
public:
    ConsoleOverlay(SDL_Window& window, SDL_Renderer& renderer);
    ~ConsoleOverlay();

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

    SDL_Renderer& _renderer;
    std::deque<Line> _lines;
    Log::Listener _listener;
    bool _isOpen = true;
    bool _showsGizmos = true;
};

} // namespace Engine
