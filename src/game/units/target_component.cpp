/*
 * Remembers a target and checks it when it is read, not when its state changes. The hit point and
 * the distance both go through GetTarget, so asking for either can drop the target.
 */
#include "game/units/target_component.h"

#include "game/units/fight_character_base.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/ability_system_component.h"

FightCharacterBase* CTargetComponent::GetTarget()
{
    FightCharacterBase* target = _target.Get();
    if (!target)
        return nullptr;
    // A target without an ASC counts as not hidden.
    const bool isHidden = target->ASC && target->ASC->HasTag(GAS::Runtime::GTagLib::Fight_禁止锁定());
    // AddTarget lets a fighter pick itself; this comparison of nodes is what rules that out.
    if (!target->IsKilled() && !isHidden && &target->Node() != &Node())
        return target;
    ClearTarget();
    return nullptr;
}

bool CTargetComponent::AddTarget(FightCharacterBase* target)
{
    // Null passes this test and clears the target, which counts as success.
    if (target && target->IsKilled())
        return false;
    _target = target;
    return true;
}

Vec3 CTargetComponent::GetTargetHitPoint()
{
    const FightCharacterBase* target = GetTarget();
    return target ? target->GetHitPoint(Node().Position()) : Vec3(0);
}

float CTargetComponent::GetTargetDistance()
{
    const FightCharacterBase* target = GetTarget();
    if (!target)
        return std::numeric_limits<float>::quiet_NaN();
    const Vec3 position = Node().Position();
    return glm::distance(position, target->GetHitPoint(position));
}
