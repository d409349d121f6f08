#pragma once

#include "game/flow/game_mode_procedure.h"

namespace Game::General::Procedures::Default {

/// Sends in what the player has called for during a fight: a mercenary and an emergency rider each frame.
class MercenaryUpdateAction final : public GameModeProcedureExecute {
public:
    /// Hired mercenaries still to come. Every fight begins with none.
    int Count = 0;
    /// Emergency reinforcements still to come. They carry over into the next fight.
    int UrgentCount = 0;

    void Start() override;
    int Execute() override;
};

} // namespace Game::General::Procedures::Default
