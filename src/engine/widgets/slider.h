#pragma once

#include "engine/widgets/control.h"

namespace Engine {

class Image;

/// A value from 0 to 1, set by pressing or dragging along a horizontal track.
class Slider final : public Control, public DragHandler {
public:
    Handle<Image> Fill;
    /// Anchored at the left of the slider.
    Handle<RectTransform> Knob;
    /// Also when code changes the value.
    Multicast<float> ValueChanged;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& visit)
    {
        Control::VisitFields(self, visit);
        visit("Fill", self.Fill);
        visit("Knob", self.Knob);
        visit("Value", self._value);
    }

    float Value() const { return _value; }
    void SetValue(float value);

    void OnLateFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    float Travel();

    float _value = 0;
};

} // namespace Engine

using Engine::Slider;
