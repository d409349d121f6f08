#pragma once

#include "ui/framework/panel_base.h"

namespace UI::Panels {

/// The settings during a game.
class SettingPanel final : public PanelBase {};

} // namespace UI::Panels
