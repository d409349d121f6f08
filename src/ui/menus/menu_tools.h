#pragma once

#include "engine/core/task.h"
#include "game/mode/game_mode_default_info.h"

/// What the menus share.
namespace UI::Menus {

/// Removes every panel but the loading screen and starts a run, without waiting for it.
void StartRun(GameModeDefaultInfo info);
/// Ends the run and returns to the main menu.
Task<> LeaveRun();

} // namespace UI::Menus
