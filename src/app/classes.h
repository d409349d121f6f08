#pragma once

/// Makes the game's components, assets and layers known to the running engine.
void RegisterGameClasses();
