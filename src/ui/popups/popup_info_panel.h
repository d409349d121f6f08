#pragma once

#include "game/mode/fwd.h"
#include "ui/framework/panel_base.h"

namespace Engine {
class Button;
class RectTransform;
} // namespace Engine

namespace UI::Panels {

class IPopupInfoShow;

/// Hosts the information boxes. Each operation adds one beside a point of the screen, on top of those already open;
/// the caller then shows the panel. A tap beside the boxes closes them all.
class PopupInfoPanel final : public PanelBase {
public:
    Handle<Engine::Button> BgButton;
    /// The parent of the boxes.
    Handle<Engine::RectTransform> Context;
    DESCRIBE_DERIVED(PanelBase, BgButton, Context)

    int Layout() const override { return Layout2; }

    /// About a placed building.
    PopupInfoPanel& PBuildInfoUI(Vec2 target, GBuildBlockBuilder& builder);
    /// About a kind of building, a food (ShiWu) or a technology (KeJi), `diff` to the side of the point.
    PopupInfoPanel& PBuildDesUI(Vec2 target, const cfg::data::Build& build, float diff);
    PopupInfoPanel& PShiWuDesUI(Vec2 target, std::string_view key, float diff);
    PopupInfoPanel& PKeJiDesUI(Vec2 target, const cfg::data::Techs& tech, float diff);

    void InitPopup(IPopupInfoShow& box, Vec2 target);

protected:
    void OnInitialized() override;
    void OnHide() override;

private:
    template <class Box>
    PopupInfoPanel& Open(Vec2 target, auto&& subject, std::optional<float> diff = {});
};

} // namespace UI::Panels
