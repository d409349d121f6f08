/*
 * Opens the SDL window, feeds its events to the game and shows the scene in it. `PollEvents`
 * measures the surface, follows the text field and offers each event to the debug console before
 * `Handle` turns it into input, a quit request or a notice to the scene. `ShowScene` then records
 * the scene in a draw list, and the painter draws it. `Shared<Screen>` carries the measured size
 * to the rest of the game. An offscreen window uses the same drawing path to save pictures.
 */
#include "engine/platform/window.h"

#include "engine/platform/console_overlay.h"
#include "engine/platform/screen.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/sdl_painter.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_painter.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine {
namespace {

constexpr Vec2i SmallestSize{640, 320};
constexpr int WidestAtStart = 1920;

// Owns an SDL object together with the function that frees it, which is not called for null.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Keeps SDL's video running.
class Video {
public:
    explicit Video(bool isOffscreen)
    {
        // Hints come before the start of the video system, which reads the driver's name there.
        // This first one lets long compositions arrive whole, as `SDL_TEXTEDITING_EXT`.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // SDL tries the names in order, so X11 goes first even in a Wayland session.
        const char* desktops = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
        // Left to itself, SDL would fall back on a driver that shows nothing. The environment may still choose one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : desktops,
                                isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // An override left in place would make SDL refuse the weaker hint of a window opened
        // later.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started)
            throw std::runtime_error("there is no display; start the game from a desktop session, or set DISPLAY");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

// Twice as wide as high, within 90% of the desktop's width and 85% of its height. For 1920 x 1080
// the limits are 864, 918 and 960, which gives 1728 x 864; on 3840 x 2160 the last limit wins,
// with 1920 x 960.
Vec2i SuitableSize()
{
    // These values stand in when the display's bounds cannot be read.
    SDL_Rect desktop{0, 0, WidestAtStart, WidestAtStart / 2};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = std::min({desktop.w * 9 / 20, desktop.h * 17 / 20, WidestAtStart / 2});
    return glm::max(Vec2i(2 * height, height), SmallestSize);
}

void SetIcon(SDL_Window& window, const Sprite& sprite)
{
    Bitmap pixels = sprite.Decode();
    // The surface borrows the bitmap's memory, so `pixels` has to outlive it.
    const Owned<SDL_Surface> icon(SDL_CreateRGBSurfaceWithFormatFrom(pixels.At(0, 0), pixels.Width, pixels.Height, 32,
                                                                     pixels.Width * Bitmap::Channels,
                                                                     SDL_PIXELFORMAT_RGBA32),
                                  SDL_FreeSurface);
    SDL_SetWindowIcon(&window, icon.get());
}

Owned<SDL_Window> Open(const Window::Options& options)
{
    const Vec2i size = options.Size ? *options.Size : SuitableSize();
    Owned<SDL_Window> window(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              size.x, size.y,
                                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                             SDL_DestroyWindow);
    if (!window)
        throw std::runtime_error(fmt::format("cannot open a window ({}); install a graphics driver, such as the "
                                             "package libgl1-mesa-dri",
                                             SDL_GetError()));
    SDL_SetWindowMinimumSize(window.get(), SmallestSize.x, SmallestSize.y);
    if (const SpriteRef icon = FindSprite(options.Icon))
        SetIcon(*window, *icon);
    return window;
}

// Gives the free `SavePicture` a window of its own. Its size does not set that of the picture,
// which comes from `Shared<Screen>`.
struct PictureWindow {
    Window Offscreen{{.Size = SmallestSize, .IsOffscreen = true}};
};

} // namespace

struct Window::State {
    explicit State(const Options& options)
        : Driver(options.IsOffscreen), Frame(Open(options)), Painter(*Frame, !options.IsOffscreen)
    {
        if (options.HasDebugConsole)
            Console.emplace(*Frame, Painter.Renderer());
    }

    // The order of the members matters: the window needs the video system, the painter needs the
    // window, and the console needs the painter's renderer. They are destroyed in reverse.
    Video Driver;
    Owned<SDL_Window> Frame;
    SdlPainter Painter;
    DrawList List;
    std::optional<ConsoleOverlay> Console;
    float Density = 1;
    bool IsMinimised = false;
};

Window::Window(const Options& options) : _state(std::make_unique<State>(options))
{
    // An offscreen window must not overwrite the screen's size, which `SavePicture` uses for the
    // picture.
    if (!options.IsOffscreen)
        Measure();
}

Window::~Window() = default;

void Window::PollEvents()
{
    // Comes first, since placing the input method and translating pointer events both rely on the
    // current size and density.
    Measure();
    FollowTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (!_state->Console || !_state->Console->Takes(event))
            Handle(event);
    }
}

void Window::Handle(const SDL_Event& event)
{
    // This does not end the handling: losing the focus both posts an input event and notifies the
    // scene below.
    if (std::optional<InputEvent> input = TranslateEvent(event, Shared<Screen>().Size(), _state->Density))
        Shared<Input>().Post(std::move(*input));

    if (event.type == SDL_QUIT)
        Runtime::RequestQuit();
    if (event.type != SDL_WINDOWEVENT)
        return;

    const Uint8 change = event.window.event;
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_FOCUS_LOST)
        Scene::Current().NotifyFocus(change == SDL_WINDOWEVENT_FOCUS_GAINED);
    if (change == SDL_WINDOWEVENT_SIZE_CHANGED)
        Measure();

    // The state is read from the window's flags after any window event, and the exchange lets a
    // notice through only when it has changed.
    const bool isMinimised = (SDL_GetWindowFlags(_state->Frame.get()) & SDL_WINDOW_MINIMIZED) != 0;
    if (std::exchange(_state->IsMinimised, isMinimised) != isMinimised)
        Scene::Current().NotifyPause(isMinimised);
}

void Window::Measure()
{
    Vec2i pixels;
    int width = 0;
    SDL_GetRendererOutputSize(&_state->Painter.Renderer(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(_state->Frame.get(), &width, nullptr);
    // Keeps the last good values if a size comes back as zero. The density is pixels per window
    // unit: 2560 pixels across 1280 units give 2.
    if (pixels.x > 0 && pixels.y > 0 && width > 0) {
        Shared<Screen>() = {pixels.x, pixels.y};
        _state->Density = static_cast<float>(pixels.x) / static_cast<float>(width);
    }
}

/// The input method is on only while a field has the keyboard.
void Window::FollowTextEntry()
{
    const std::optional<Rect>& area = Shared<Input>().TextEntryArea;
    if (area) {
        // SDL wants the top left corner in window units. With a screen 640 pixels high and density
        // 2, an area with its left edge at 40 and its top at 100 has its corner at (20, 270).
        const Vec2i corner(Vec2(area->Min.x, Shared<Screen>().Size().y - area->Max.y) / _state->Density);
        const Vec2i size(area->Size() / _state->Density);
        const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
        SDL_SetTextInputRect(&rect);
    }

    // Comparing with SDL's own state means that typing is started or stopped on a change, not
    // again in each frame.
    const bool isWanted = area || (_state->Console && _state->Console->WantsText());
    if (isWanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!isWanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

void Window::ShowScene()
{
    // Leaves out recording and painting together, so the painter does not miss the texture changes
    // of a recorded frame.
    if (_state->IsMinimised)
        return;
    PaintScene(_state->List, _state->Console && _state->Console->ShowsGizmos());
    _state->Painter.Paint(_state->List.Data());
    // Drawn after the scene, and so on top of it.
    if (_state->Console)
        _state->Console->Draw(_state->List.Data());
    SDL_RenderPresent(&_state->Painter.Renderer());
}

void Window::SavePicture(const std::filesystem::path& file)
{
    const auto [width, height] = Shared<Screen>();
    SDL_Renderer* renderer = &_state->Painter.Renderer();
    const Owned<SDL_Texture> target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
        SDL_DestroyTexture);
    const Owned<SDL_Surface> picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24),
                                     SDL_FreeSurface);

    // Stops at the first step that fails; a missing texture or surface is never used.
    bool isSaved = target && picture && SDL_SetRenderTarget(renderer, target.get()) == 0;
    if (isSaved) {
        PaintScene(_state->List);
        _state->Painter.Paint(_state->List.Data());
        // Reads from the current target, so this has to happen before the target is reset. The
        // surface's own pitch is passed because its rows may be padded.
        isSaved =
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) == 0 &&
            IMG_SavePNG(picture.get(), file.c_str()) == 0;
        // Reached after a failed read or write too, so that later frames go to the window again.
        SDL_SetRenderTarget(renderer, nullptr);
    }
    if (!isSaved)
        throw IoError(fmt::format("cannot save the picture {}: {}", file.string(), SDL_GetError()));
}

// Needs no visible window: the offscreen one has its own draw list, painter and textures.
void SavePicture(const std::filesystem::path& file)
{
    Shared<PictureWindow>().Offscreen.SavePicture(file);
}

} // namespace Engine
