#pragma once

#include "ui/framework/panel_base.h"

namespace UI::Panels {

/// The trades of the post stations.
class PostStationPanel final : public PanelBase {};

} // namespace UI::Panels
