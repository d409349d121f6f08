#pragma once

#include "ui/framework/panel_base.h"

namespace UI::Panels {

/// The draw of a magic card.
class MSkillCardChoosePanel final : public PanelBase {};

} // namespace UI::Panels
