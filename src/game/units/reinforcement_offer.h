#pragma once

namespace Game::Modes::Default {
class GameModeDefault;
}

/// Asks the player whether to call emergency reinforcements to the wall, unless the run has used up its calls.
void OfferReinforcements(Game::Modes::Default::GameModeDefault& mode);
