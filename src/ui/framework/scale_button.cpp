/*
 * Extends the button's state changes to the other graphics below it and to the object's scale.
 * OnCreated records those graphics and their colours in two parallel lists; ShowState tints from
 * these records, and ClearState paints the recorded colours back.
 */
#include "ui/framework/scale_button.h"

namespace Tools {

using Engine::ControlState;
using Engine::Graphic;

void ScaleButton::OnCreated()
{
    Button::OnCreated();
    for (Graphic* graphic : Node().GetComponentsInChildren<Graphic>(true)) {
        if (TargetGraphic != graphic) {
            Graphics.emplace_back(graphic);
            GraphicColors.push_back(graphic->Color);
        }
    }
}

void ScaleButton::ShowState(ControlState state, bool isInstant)
{
    Button::ShowState(state, isInstant);
    const std::string id = TweenId();
    // The tweens of the previous state must end first, or both sets would write the same colours
    // and scale.
    Tweens::Kill(id);

    for (std::size_t i = 0; Transition == Engine::ControlTransition::ColorTint && i < Graphics.size(); ++i) {
        Graphic* graphic = Graphics[i].Get();
        if (!graphic)
            continue;
        // Starts from the recorded colour, not the current one, so tints do not pile up over
        // repeated presses.
        const Color due = Colors.Of(state) * GraphicColors[i];
        const auto paint = [graphic](Color color) { graphic->Color = color; };
        if (isInstant)
            paint(due);
        else
            Tweens::Value(graphic, graphic->Color, due, Colors.FadeDuration, paint).SetUnscaled().SetId(id);
    }

    const float scale = state == ControlState::Pressed ? selectScale : unSelectScale;
    if (Node().LocalScale() != Vec3(scale))
        Tweens::Scale(Node(), scale, scaleTime).SetUnscaled().SetId(id);
}

void ScaleButton::ClearState()
{
    Button::ClearState();
    for (std::size_t i = 0; i < Graphics.size(); ++i) {
        if (Graphics[i])
            Graphics[i]->Color = GraphicColors[i];
    }
}

std::string ScaleButton::TweenId() const
{
    return "ScaleButton_" + std::to_string(Node().InstanceNumber());
}

} // namespace Tools
