#pragma once

#include "game/mode/fwd.h"
#include "ui/framework/panel_base.h"

namespace UI::Panels {

/// Hosts the information boxes. Each operation adds one beside a point of the screen; the caller then shows the panel.
class PopupInfoPanel final : public PanelBase {
public:
    int Layout() const override { return Layout2; }

    /// About a placed building.
    PopupInfoPanel& PBuildInfoUI(Vec2 target, GBuildBlockBuilder& builder);
    /// About a kind of building, `diff` to the side of the point.
    PopupInfoPanel& PBuildDesUI(Vec2 target, const cfg::data::Build& build, float diff);
};

} // namespace UI::Panels
