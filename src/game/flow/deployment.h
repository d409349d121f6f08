#pragma once

#include "game/mode/fwd.h"

/// Brings the player's fighters onto the field. They cannot be hurt on the way; outside the wall they line up to join
/// the army, unless the fight is over by then.
namespace Deployment {

/// The soldier appears in the building, and walks out from there.
void MarchOut(FightCharacterDefault& soldier, const GBuildBlockAchieve& building);

// The reinforcements, who are no part of the population. They enter from above, just inside the wall; without a
// finished wall nobody comes.
void SendMercenary();
void SendEmergencyRider();
void SendAlly();

} // namespace Deployment
