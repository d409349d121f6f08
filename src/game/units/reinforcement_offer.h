#pragma once

namespace Game::Modes::Default {
class GameModeDefault;
}

/// How often a run may call emergency reinforcements.
inline constexpr int ReinforcementCallsPerRun = 5;

/// Asks the player whether to call emergency reinforcements to the wall, unless the run has used up its calls.
void OfferReinforcements(Game::Modes::Default::GameModeDefault& mode);
