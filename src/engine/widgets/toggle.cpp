/*
 * Keeps a value that a click flips, and shows it through the mark before listeners hear of it;
 * setting the same value tells nobody.
 */
#include "engine/widgets/toggle.h"

namespace Engine {

void Toggle::SetIsOn(bool isOn)
{
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    ShowValue();
    ValueChanged(isOn);
}

void Toggle::OnCreated()
{
    Control::OnCreated();
    ShowValue();
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsUsable())
        SetIsOn(!_isOn);
}

void Toggle::ShowValue()
{
    if (Mark)
        Mark->SetActive(_isOn);
}

} // namespace Engine
