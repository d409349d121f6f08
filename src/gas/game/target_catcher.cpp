/*
 * Adds the ability component of the owner's current target to the results, ignoring the main
 * target passed in; without a target or its component the results stay as they were.
 */
#include "gas/game/target_catcher.h"

#include "game/units/fight_character_base.h"
#include "game/units/target_component.h"
#include "gas/runtime/ability_system_component.h"

namespace GAS::TargetCatcher {

void TC_CTargetCatcher::CatchTargetsNonAlloc(Handle<Runtime::AbilitySystemComponent>, Targets& results)
{
    const FightCharacterBase* target = Owner->Node().RequireComponent<CTargetComponent>().GetTarget();
    if (target && target->ASC)
        results.push_back(target->ASC);
}

} // namespace GAS::TargetCatcher
