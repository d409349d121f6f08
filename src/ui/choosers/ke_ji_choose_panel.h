#pragma once

#include "ui/framework/panel_base.h"

namespace UI::Panels {

/// The draw of a technology (KeJi).
class KeJiChoosePanel final : public PanelBase {};

} // namespace UI::Panels
