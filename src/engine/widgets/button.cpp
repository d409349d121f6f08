/*
 * Passes clicks on to the listeners while the button is usable, and sets the text of its label,
 * throwing when it has none.
 */
#include "engine/widgets/button.h"

#include "engine/core/errors.h"
#include "engine/widgets/label.h"

namespace Engine {

void Button::SetLabel(std::string_view text)
{
    Label* label = Node().GetComponentInChildren<Label>(true);
    if (!label)
        throw InvalidOperationError("the button '" + Node().Path() + "' has no label");
    label->SetText(text);
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (IsUsable())
        Clicked();
}

} // namespace Engine
