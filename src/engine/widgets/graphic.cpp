/*
 * Has the controls below a group work out their state again when its switch really changes.
 */
#include "engine/widgets/graphic.h"

#include "engine/widgets/control.h"

namespace Engine {

void CanvasGroup::SetInteractable(bool interactable)
{
    if (std::exchange(_isInteractable, interactable) == interactable)
        return;
    for (Control* control : Node().GetComponentsInChildren<Control>())
        control->RefreshState();
}

} // namespace Engine
