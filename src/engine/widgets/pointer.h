#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// Positions are in screen pixels from the bottom left.
struct PointerEvent {
    Vec2 Position{0};
    Vec2 PressPosition{0};
    /// Notches of the wheel; y is positive away from the player.
    Vec2 Scroll{0};
    /// The object whose press handlers took the press.
    Handle<SceneObject> Pressed;
};

// A component implements these to hear of the pointer; that alone makes its rectangle take presses. An event goes to
// the nearest object with such a handler, from the one that was hit upward, and that object keeps the pointer until it
// is let go. The order is: down, begin-drag, drag, up, click, end-drag. Inactive objects hear nothing.

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Comes early, and without a click, when another object takes the drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The pointer was let go over the object on which it went down.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// To hand a drag on, call the same operations of the scroll view above.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;

    virtual void OnWheel(const PointerEvent& event) = 0;
};

} // namespace Engine

using Engine::PointerEvent;
