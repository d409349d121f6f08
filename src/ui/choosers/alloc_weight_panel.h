#pragma once

#include "ui/framework/panel_base.h"

namespace UI::Panels {

/// The order in which buildings get workers.
class AllocWeightPanel final : public PanelBase {};

} // namespace UI::Panels
