#pragma once

#include "engine/core/clock.h"
#include "engine/core/math.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// The keys that edit text or leave a field.
enum class Key { None, Backspace, Delete, Left, Right, Home, End, Enter, Escape };

struct InputEvent {
    enum class Kind {
        PointerMove,
        PointerDown,
        PointerUp,
        FocusLost,   ///< The window lost the focus; a held pointer is let go without a click.
        Wheel,       ///< `Scroll` counts notches; y is positive away from the player.
        KeyDown,     ///< Repeats while the key is held.
        Text,        ///< `Text` was typed, pasted or confirmed in the input method.
        Composition, ///< `Text` is what the input method shows so far; empty when it is done.
    };

    Kind Type = Kind::PointerMove;

    /// Screen pixels from the bottom left. Pointer events give it; `Input` fills it in for the others.
    Vec2 Position{0};

    Vec2 Scroll{0};
    Key Code = Key::None;
    std::string Text;
};

/// What the player did, with the mouse and the first finger as one pointer. The window posts events here, and so can a
/// test. Reach it as `Shared<Input>()`.
class Input final : public System {
public:
    /// The event is seen in the next frame.
    void Post(InputEvent event) { _posted.push_back(std::move(event)); }

    /// This frame's events, in order.
    std::span<const InputEvent> Events() { return Current()._events; }

    /// Where the pointer is after this frame's events.
    Vec2 PointerPosition() { return Current()._pointer; }

    /// Set by the text field that has the keyboard, in screen pixels: turns typing on and places the input method.
    std::optional<Rect> TextEntryArea;

    void OnPhase(Phase) override { Current(); }

private:
    /// Takes in the posted events on a frame's first use, so that it does not matter which system comes first.
    Input& Current();

    std::int64_t _frame = Time::FrameCount();
    std::vector<InputEvent> _posted;
    std::vector<InputEvent> _events;
    Vec2 _pointer{0};
};

} // namespace Engine
