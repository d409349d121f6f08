/*
 * Reacts to what happens while an ability's clip runs: two tasks listen for damage on the event
 * bus, and one asks every tick whether the skill may still be released. DamageListenerTask does
 * the subscribing, and its subclasses filter the messages by owner, since the bus reports
 * everybody's hits. A subclass with its own OnStart or OnEnd must call the base's, or the
 * listening never begins or never stops.
 */
#include "gas/game/tasks/ongoing_tasks.h"

#include "foundation/events/event_manager.h"
#include "foundation/events/fight_events.h"
#include "game/units/release/ability_release_component.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/gas_tools.h"
#include "gas/game/tasks/task_support.h"
#include "gas/runtime/abilities/ability_spec.h"
#include "gas/runtime/ability_system_component.h"

using namespace GAS::TaskSupport;
using DamageMessage = Event::Fight_OnNormalDamage_Damage;

void DamageListenerTask::OnStart(int)
{
    if (!std::exchange(_isListening, true))
        Event::Bus().AddListener<DamageMessage>({this, &DamageListenerTask::OnDamage});
}

void DamageListenerTask::OnEnd(int)
{
    // The bus holds a pointer to this task, so the listener has to go before the task does.
    if (std::exchange(_isListening, false))
        Event::Bus().RemoveListener<DamageMessage>({this, &DamageListenerTask::OnDamage});
}

void OA_BeAttackInterruptSkill::OnDamage(const DamageMessage& message)
{
    // Taken first: cancelling may remove the ability, and this task with it.
    const auto owner = Spec().Owner;
    if (message.Target != owner)
        return;
    Spec().TryCancelAbility();
    Event::Bus().TriggerEvent(Event::Fight_OnAbility_Interrupt{.Source = message.Source, .Target = owner});
}

void OA_ReleaseUnmetBreakerSkill::OnStart(int)
{
    SkillInfo = Tools::GasTools::GetAbilityInfo(*this);
    FightRelease = Owner().Node().GetComponent<CAbilityReleaseComponent>();
}

void OA_ReleaseUnmetBreakerSkill::OnTick(int, int, int)
{
    if (SkillInfo && FightRelease && !Tools::GasTools::IsAllowAbilityRelease(*FightRelease, *SkillInfo))
        Spec().TryCancelAbility();
}

void OAS_GongJiHuiXue::OnStart(int startFrame)
{
    // The values are read before listening begins, so no hit can find them unset.
    m_fightAttribute = Owner().AttrSet<GAS::Runtime::AS_GFightAttribute>();
    m_healPercent = ValueOrZero(*this, HealPercentIndex);
    DamageListenerTask::OnStart(startFrame);
}

void OAS_GongJiHuiXue::OnEnd(int endFrame)
{
    DamageListenerTask::OnEnd(endFrame);
    m_fightAttribute = nullptr;
}

void OAS_GongJiHuiXue::OnDamage(const DamageMessage& message)
{
    if (message.Source != Spec().Owner || message.Damage <= 0 || !m_fightAttribute)
        return;
    // With 800 full health and a percent of 5, each hit heals 800 * 5 / 100 = 40, whatever its
    // damage.
    const float heal = m_fightAttribute->FBloodMax.CurrentValue() * m_healPercent / 100;
    if (heal > 0)
        Owner().ApplyGameplayEffectToSelf(Tools::GasTools::GetGameplayEffectCache(GAS::GEffectEnum::GE_回复血量, heal));
}
