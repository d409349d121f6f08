/*
 * Translates one SDL event into at most one `InputEvent`, and keeps no state between calls.
 * Pointer positions change from window units counted from the top left to pixels counted from the
 * bottom left. Typed characters arrive as text events, so key events are passed on just for the
 * editing keys and for pasting.
 */
#include "engine/platform/sdl_input.h"

#include <SDL.h>

namespace Engine {
namespace {

using Kind = InputEvent::Kind;

/// Takes over a string that SDL allocated.
std::string Adopt(char* text)
{
    // A null pointer gives an empty string.
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

Key TranslateKey(SDL_Keycode code)
{
    constexpr std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
    };
    for (const auto& [sdlKey, key] : keys) {
        if (sdlKey == code)
            return key;
    }
    return Key::None;
}

// Ctrl+V becomes a `Text` event with the clipboard's content, so a field takes a paste just as it
// takes typing. Other keys outside the table give nothing.
std::optional<InputEvent> TranslateKeyDown(const SDL_Keysym& pressed)
{
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL))
        return InputEvent{.Type = Kind::Text, .Text = Adopt(SDL_GetClipboardText())};
    if (const Key key = TranslateKey(pressed.sym); key != Key::None)
        return InputEvent{.Type = Kind::KeyDown, .Code = key};
    return std::nullopt;
}

} // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event, Vec2 screenSize, float density)
{
    const auto pointer = [&](Kind kind, int x, int y) {
        // Adding a half aims at the middle of the window unit. With density 2 and a screen 640
        // pixels high, (10, 20) becomes (21, 41) from the top and so (21, 599) from the bottom.
        const Vec2 centre = (Vec2(x, y) + 0.5f) * density;
        return InputEvent{.Type = kind, .Position = {centre.x, screenSize.y - centre.y}};
    };

    // SDL reports the first finger on a touch screen as the left mouse button, so touch needs no case of its own.
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return pointer(Kind::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return pointer(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                       event.button.y);
    case SDL_MOUSEWHEEL:
        return InputEvent{.Type = Kind::Wheel, .Scroll = {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
        return TranslateKeyDown(event.key.keysym);
    case SDL_TEXTINPUT:
        return InputEvent{.Type = Kind::Text, .Text = event.text.text};
    case SDL_TEXTEDITING:
        return InputEvent{.Type = Kind::Composition, .Text = event.edit.text};
    // SDL sends this form for long compositions once the hint in `Video` asks for it. Its text is
    // allocated for the receiver, who has to free it, unlike the array inside the plain event.
    case SDL_TEXTEDITING_EXT:
        return InputEvent{.Type = Kind::Composition, .Text = Adopt(event.editExt.text)};
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            return InputEvent{.Type = Kind::FocusLost};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace Engine
