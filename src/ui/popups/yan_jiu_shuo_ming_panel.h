#pragma once

#include "ui/framework/panel_base.h"

namespace UI::Panels {

/// The overview (ShuoMing) of all technologies.
class YanJiuShuoMingPanel final : public PanelBase {};

} // namespace UI::Panels
