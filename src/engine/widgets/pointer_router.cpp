/*
 * Turns raw input into handler calls on scene objects. `Route` stores the position first, because
 * the hit test, the drag threshold and the events sent all read `_event`. A press picks two
 * targets from one hit, the nearest press handler and the nearest drag handler; drags and the
 * release go to these two, wherever the pointer is by then.
 */
#include "engine/widgets/pointer_router.h"

#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"

namespace Engine {
namespace {

template <class Handler>
SceneObject* NearestWith(SceneObject* object)
{
    while (object && !object->GetComponent<Handler>())
        object = object->Parent();
    return object;
}

// Calls the operation on every active component of the target that implements the handler, not
// just the first. The arguments are copies, so a handler that routes input again does not change
// the event for the rest.
template <class Handler, class... Parameters, class... Arguments>
void Send(const Handle<SceneObject>& target, void (Handler::*operation)(Parameters...), Arguments... arguments)
{
    if (!target)
        return;
    for (Component* component : target->GetComponents<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsActiveAndEnabled())
            CallHook(*component, "pointer event", [&] { (handler->*operation)(arguments...); });
    }
}

} // namespace

void PointerRouter::Route(const InputEvent& input)
{
    _event.Position = input.Position;
    switch (input.Type) {
    case InputEvent::Kind::PointerDown:
        Release(false);
        Press();
        break;
    case InputEvent::Kind::PointerMove:
        Move();
        break;
    case InputEvent::Kind::PointerUp:
        Release(true);
        break;
    case InputEvent::Kind::FocusLost:
        Release(false);
        Hover(nullptr);
        break;
    case InputEvent::Kind::Wheel: {
        // A copy, so that the scroll does not stay in `_event` and turn up in later drags.
        PointerEvent turn = _event;
        turn.Scroll = input.Scroll;
        Send(NearestWith<WheelHandler>(Hit()), &WheelHandler::OnWheel, turn);
        break;
    }
    default:
        break;
    }
}

void PointerRouter::Press()
{
    SceneObject* hit = Hit();
    _pressed = NearestWith<PressHandler>(hit);
    _dragged = NearestWith<DragHandler>(hit);
    _event.PressPosition = _event.Position;
    _event.Pressed = _pressed;
    Hover(_pressed.Get());
    Select(_pressed.Get());
    Send(_pressed, &PressHandler::OnPointerDown, _event);
}

void PointerRouter::Move()
{
    if (_dragged && !_isDragging && HasLeftPressPosition()) {
        _isDragging = true;
        Send(_dragged, &DragHandler::OnBeginDrag, _event);
        // For a button inside a scroll view, the button is let go here, so `Release` later finds
        // nothing pressed and sends no click. A slider takes both roles and keeps the press.
        if (_pressed != _dragged)
            Send(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp, _event);
    }
    if (_isDragging)
        Send(_dragged, &DragHandler::OnDrag, _event);
    Hover(_isDragging ? _pressed.Get() : NearestWith<PressHandler>(Hit()));
}

void PointerRouter::Release(bool mayClick)
{
    // Emptied before any handler runs, so `Pressed()` is already null inside them.
    const Handle<SceneObject> pressed = std::exchange(_pressed, nullptr);
    const Handle<SceneObject> dragged = std::exchange(_dragged, nullptr);
    // Decided before `OnPointerUp`, whose handlers may move or hide the object.
    const bool isClick = mayClick && pressed && IsStillOn(*pressed);

    Send(pressed, &PressHandler::OnPointerUp, _event);
    if (isClick)
        Send(pressed, &PressHandler::OnPointerClick, _event);
    if (std::exchange(_isDragging, false))
        Send(dragged, &DragHandler::OnEndDrag, _event);
}

void PointerRouter::Hover(SceneObject* object)
{
    if (_hovered == object)
        return;
    Send(std::exchange(_hovered, object), &PressHandler::OnPointerExit);
    Send(_hovered, &PressHandler::OnPointerEnter);
}

void PointerRouter::Select(SceneObject* object)
{
    if (_selected != object)
        Send(std::exchange(_selected, object), &Control::Deselect);
}

bool PointerRouter::HasLeftPressPosition() const
{
    // At a canvas scale of 2 the pointer has to move 20 pixels.
    return glm::distance(_event.Position, _event.PressPosition) >= DragThreshold * Canvas::Scale();
}

bool PointerRouter::IsStillOn(SceneObject& pressed) const
{
    // A button that shrinks when pressed draws its edge from under a pointer that has not moved.
    const bool hasShrunkAway =
        !HasLeftPressPosition() && !RectTransform::Of(pressed).ContainsScreenPoint(_event.Position);
    // The nearest handler is compared, so letting go over a plain label inside a button still
    // counts as on the button.
    return hasShrunkAway || NearestWith<PressHandler>(Hit()) == &pressed;
}

SceneObject* PointerRouter::Hit() const
{
    Canvas* canvas = Canvas::Current();
    return canvas ? canvas->ObjectAt(_event.Position) : nullptr;
}

} // namespace Engine
