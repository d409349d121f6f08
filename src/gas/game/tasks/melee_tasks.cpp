/*
 * Deals the direct blows of an ability, either to the target alone or to the foes around it. The
 * first two tasks look up the target when they execute; IT_DealRangeDamage fixes it in OnStart,
 * which therefore has to run first. Without a target these three log a line and strike nobody.
 */
#include "gas/game/tasks/melee_tasks.h"

#include "engine/core/log.h"
#include "game/units/fight_character_base.h"
#include "game/units/release/ability_release_component.h"
#include "game/units/target_component.h"
#include "gas/runtime/ability_system_component.h"

using namespace GAS::TaskSupport;

void IT_NormalDamageSpec::OnExecute()
{
    FightCharacterBase* target = TargetOf(*this);
    if (!target) {
        Log::Info("[IT_NormalDamageSpec][OnExecute] 没有目标无法攻击");
        return;
    }
    if (!IsLimitAttackRange || IsInAttackRange(*this))
        Strike(FighterOf(*this), target, static_cast<float>(Damage), AttackTags);
}

void IT_RangeDamageSpec::OnExecute()
{
    const FightCharacterBase* target = TargetOf(*this);
    if (!target) {
        Log::Info("[IT_RangeDamageSpec][OnExecute] 没有目标无法攻击");
        return;
    }
    if (IsLimitAttackRange && !IsInAttackRange(*this))
        return;

    const Fighter attacker = FighterOf(*this);
    // The circle lies around the target, not the attacker, so foes beyond the attacker's own range
    // can be hit.
    const Fighters foes =
        Tools::TriggerOverlapTools::OverlapCircleAll(target->GetPosition(), Range, attacker->GetAllFoePowerMask());
    StrikeEach(attacker, foes, MaxCount, static_cast<float>(Damage), AttackTags);
}

void IT_DealRangeDamage::OnStart()
{
    Fight = FighterOf(*this);
    FTarget = Owner().Node().RequireComponent<CAbilityReleaseComponent>().GetAttackRangeTarget();
}

void IT_DealRangeDamage::OnExecute()
{
    if (!Fight || !FTarget) {
        Log::Info("[IT_DealRangeDamage][OnExecute] 没有目标无法攻击");
        return;
    }
    // The range is not checked again: the blow lands where the target stands now, even if it has
    // moved since the start.
    ReadBlow().Land(Fight, FTarget->GetPosition());
}

void IT_ClearTarget::OnExecute()
{
    Owner().Node().RequireComponent<CTargetComponent>().ClearTarget();
}
