#pragma once

#include "engine/core/math.h"

#include <filesystem>
#include <memory>
#include <string>

union SDL_Event;

namespace Engine {

/// The game's window: it feeds `Input` and `Screen`, tells the scene of focus, pause and quit, and shows the scene.
/// The engine runs just as well without one. It must go before its `Runtime` does.
class Window {
public:
    struct Options {
        std::string Title;
        /// A sprite, as "Atlas/name".
        std::string Icon;
        /// Without one, as large as suits the desktop, twice as wide as high.
        std::optional<Vec2i> Size;
        /// Needs no display; good for pictures only.
        bool IsOffscreen = false;
        bool HasDebugConsole = false;
    };

    /// Throws, saying what to do, when there is no display or no OpenGL.
    explicit Window(const Options& options);
    ~Window();

    /// Call before each frame. Closing the window, SIGINT and SIGTERM ask the runtime to quit.
    void PollEvents();
    /// Call after each frame.
    void ShowScene();

    /// Draws the scene at the size of `Screen`, whatever the window's own, into a PNG file.
    void SavePicture(const std::filesystem::path& file);

private:
    void Handle(const SDL_Event& event);
    void Measure();
    void FollowTextEntry();

    struct State;
    std::unique_ptr<State> _state;
};

/// Takes a picture of a headless run at the size of `Screen`, through an off-screen window opened on first use.
void SavePicture(const std::filesystem::path& file);

} // namespace Engine
