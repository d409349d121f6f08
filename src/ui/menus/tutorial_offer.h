#pragma once

/// The main menu's ways into the tutorial.
namespace UI::Menus {

/// Continues the run of the automatic save, or else begins the tutorial.
void StartTutorialGame();
/// The welcome dialog, which starts the tutorial or, after a warning, lets the player skip it.
void RunTutorialGame();

} // namespace UI::Menus
