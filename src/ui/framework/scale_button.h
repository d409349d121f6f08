#pragma once

#include "engine/widgets/button.h"

namespace Tools {

/// A button that shrinks while it is pressed and tints its label and icon along with its background.
class ScaleButton final : public Engine::Button {
public:
    /// The graphics on and below the button, but for its target, and the colours that they were created with.
    std::vector<Handle<Engine::Graphic>> Graphics;
    std::vector<Color> GraphicColors;
    float selectScale = 0.9f;
    float unSelectScale = 1;
    float scaleTime = 0.1f;
    DESCRIBE_DERIVED(Button, selectScale, unSelectScale, scaleTime)

    void OnCreated() override;

protected:
    void ShowState(Engine::ControlState state, bool isInstant) override;
    void ClearState() override;

private:
    std::string TweenId() const;
};

} // namespace Tools
