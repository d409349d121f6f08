#pragma once

#include "engine/widgets/control.h"

namespace Engine {

/// A switch that a click turns on or off.
class Toggle final : public Control {
public:
    /// Shown while it is on; optional.
    Handle<SceneObject> Mark;
    /// Also when code changes the value.
    Multicast<bool> ValueChanged;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& visit)
    {
        Control::VisitFields(self, visit);
        visit("Mark", self.Mark);
        visit("IsOn", self._isOn);
    }

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);

    void OnCreated() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowValue();

    bool _isOn = false;
};

} // namespace Engine

using Engine::Toggle;
