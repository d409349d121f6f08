#pragma once

#include "engine/widgets/pointer.h"

namespace Engine {

struct InputEvent;

/// Turns the input of each frame into the events of the objects on the canvas. Reach it as `Shared<PointerRouter>()`.
class PointerRouter {
public:
    /// How far a held pointer moves, in canvas units, before it drags.
    static constexpr float DragThreshold = 10;

    void Route(const InputEvent& input);

    /// Where the pointer is now, in screen pixels.
    Vec2 Position() const { return _event.Position; }
    /// The object that holds the pointer, if any does.
    SceneObject* Pressed() const { return _pressed.Get(); }

private:
    void Press();
    void Move();
    void Release(bool mayClick);
    void Hover(SceneObject* object);
    void Select(SceneObject* object);
    SceneObject* Hit() const;
    bool HasLeftPressPosition() const;
    bool IsStillOn(SceneObject& pressed) const;

    PointerEvent _event;
    Handle<SceneObject> _hovered;
    Handle<SceneObject> _selected;
    Handle<SceneObject> _pressed;
    Handle<SceneObject> _dragged;
    bool _isDragging = false;
};

} // namespace Engine
