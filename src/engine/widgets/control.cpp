/*
 * Reduces the pointer flags, the control's own switch and the groups above it to one state, and
 * shows that state as a tint on the target graphic. Pointer handlers just set flags and call
 * RefreshState, which works the state out anew and starts a fade if it has changed. Enabling
 * paints at once, and disabling clears the flags and the tint.
 */
#include "engine/widgets/control.h"

namespace Engine {

Color ControlColors::Of(ControlState state) const
{
    // The state is the index, so this order has to match the order of the values in ControlState.
    const std::array byState{Normal, Highlighted, Pressed, Selected, Disabled};
    return byState[static_cast<std::size_t>(state)] * Multiplier;
}

void Control::SetInteractable(bool interactable)
{
    _isInteractable = interactable;
    RefreshState();
}

bool Control::IsUsable() const
{
    // The walk begins at the control's own object, so a group beside it counts as well as those
    // above.
    for (const SceneObject* object = &Node(); object; object = object->Parent()) {
        if (const auto* group = object->GetComponent<CanvasGroup>(); group && !group->Interactable())
            return false;
    }
    return _isInteractable && IsActiveAndEnabled();
}

void Control::Deselect()
{
    _isSelected = false;
    RefreshState();
}

void Control::RefreshState()
{
    const ControlState due = DueState();
    // While inactive, `_state` is left as it was; OnEnabled computes it again.
    if (IsActiveAndEnabled() && std::exchange(_state, due) != due)
        ShowState(due, false);
}

void Control::OnCreated()
{
    if (!TargetGraphic)
        TargetGraphic = Node().GetComponent<Graphic>();
}

void Control::OnEnabled()
{
    _state = DueState();
    ShowState(_state, true);
}

void Control::OnDisabled()
{
    ClearState();
}

void Control::OnPointerEnter()
{
    _isHovered = true;
    RefreshState();
}

void Control::OnPointerExit()
{
    _isHovered = false;
    RefreshState();
}

void Control::OnPointerDown(const PointerEvent&)
{
    // A press on an unusable control neither holds nor selects it, and takes away an earlier
    // selection.
    _isHeld = _isSelected = IsUsable();
    RefreshState();
}

void Control::OnPointerUp(const PointerEvent&)
{
    _isHeld = false;
    RefreshState();
}

void Control::ShowState(ControlState state, bool isInstant)
{
    // A fade still running would go on writing its own tint over the new one.
    _fade.Kill();
    if (Transition != ControlTransition::ColorTint || !TargetGraphic)
        return;
    Graphic* graphic = TargetGraphic.Get();
    const auto paint = [graphic](Color tint) { graphic->StateTint = tint; };
    if (isInstant)
        paint(Colors.Of(state));
    else
        _fade = Tweens::Value(graphic, graphic->StateTint, Colors.Of(state), Colors.FadeDuration, paint).SetUnscaled();
}

void Control::ClearState()
{
    _isHovered = _isHeld = _isSelected = false;
    _fade.Kill();
    if (TargetGraphic)
        TargetGraphic->StateTint = Color::White;
}

// The order of the tests is the priority. A held control that the pointer has left stays Pressed,
// because leaving clears only the hover flag.
ControlState Control::DueState() const
{
    if (!IsUsable())
        return ControlState::Disabled;
    if (_isHeld)
        return ControlState::Pressed;
    if (_isHovered)
        return ControlState::Highlighted;
    return _isSelected ? ControlState::Selected : ControlState::Normal;
}

} // namespace Engine
