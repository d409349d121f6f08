/*
 * Sets a value from the pointer's place along the track and draws the fill and the knob from it
 * every late frame, so changes by code show as well.
 */
#include "engine/widgets/slider.h"

#include "engine/widgets/image.h"

namespace Engine {

void Slider::SetValue(float value)
{
    value = Clamp01(value);
    if (std::exchange(_value, value) != value)
        ValueChanged(value);
}

void Slider::OnLateFrame()
{
    Fill->FillAmount = _value;
    Knob->SetAnchoredPosition({_value * Travel(), 0});
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    // Puts the knob's centre under the pointer: a track of 200 and a knob of 20 leave a travel of
    // 180, starting 10 from the left.
    const float start = Box().LocalRect().Min.x + Knob->Size().x / 2;
    if (IsUsable() && Travel() > 0)
        SetValue((Box().ScreenToLocal(event.Position).x - start) / Travel());
}

float Slider::Travel()
{
    return Box().Size().x - Knob->Size().x;
}

} // namespace Engine
