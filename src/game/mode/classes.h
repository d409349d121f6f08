#pragma once

/// Makes the components of the game mode and of its board known to templates.
void RegisterModeClasses();
