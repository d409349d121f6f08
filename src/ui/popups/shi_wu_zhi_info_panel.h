#pragma once

#include "ui/framework/panel_base.h"

namespace UI::Panels {

/// What the food value (ShiWuZhi) is made of.
class ShiWuZhiInfoPanel final : public PanelBase {};

} // namespace UI::Panels
