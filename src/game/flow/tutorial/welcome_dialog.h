#pragma once

#include "ui/dialogs/message_box_panel.h"

namespace Game::General::Procedures::Default::Tutorial {

/// Greets a new player, who may begin the tutorial or, after a warning, skip it.
void ShowWelcome(UI::Panels::DialogAction begin, UI::Panels::DialogAction skip);

} // namespace Game::General::Procedures::Default::Tutorial
