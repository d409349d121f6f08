#pragma once

/// Lets content name the game's attribute sets, magnitude calculations, ability tasks, target catcher and cues.
void RegisterGasGameClasses();
