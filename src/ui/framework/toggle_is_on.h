#pragma once

#include "engine/widgets/toggle.h"

namespace Tools {

/// Shows one of two objects, according to the toggle on its own object.
class ToggleIsOn final : public Engine::Component {
public:
    Handle<Toggle> toggle;
    Handle<SceneObject> unselected;
    Handle<SceneObject> selected;
    DESCRIBE_FIELDS(unselected, selected)

    void OnFirstFrame() override
    {
        toggle = Node().RequireComponent<Toggle>();
        toggle->ValueChanged += {this, &ToggleIsOn::Apply};
        Apply(toggle->IsOn());
    }

private:
    void Apply(bool isOn)
    {
        selected->SetActive(isOn);
        unselected->SetActive(!isOn);
    }
};

} // namespace Tools
