/*
 * Works off two public counters, at most one from each per frame, so that a large order arrives as
 * a stream.
 */
#include "game/flow/mercenary_update_action.h"

#include "game/flow/deployment.h"

namespace Game::General::Procedures::Default {

void MercenaryUpdateAction::Start()
{
    GameModeProcedureExecute::Start();
    Count = 0;
}

int MercenaryUpdateAction::Execute()
{
    if (Count > 0) {
        --Count;
        Deployment::SendMercenary();
    }
    if (UrgentCount > 0) {
        --UrgentCount;
        Deployment::SendEmergencyRider();
    }
    // It runs until its state is left.
    return GmProcedureState::Loop;
}

} // namespace Game::General::Procedures::Default
