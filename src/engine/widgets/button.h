#pragma once

#include "engine/widgets/control.h"

namespace Engine {

class Button : public Control {
public:
    /// `Clicked()` runs the listeners from code, whatever state the button is in.
    Multicast<> Clicked;

    /// Sets the text of the first label on or below the button.
    void SetLabel(std::string_view text);

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Engine

using Engine::Button;
