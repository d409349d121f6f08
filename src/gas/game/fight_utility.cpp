/*
 * Deals hits through one shared routine, `Hit`, to which the three public functions pass their own
 * damage formula. A hit first rolls the dodge, then computes the damage, applies it as an effect,
 * notes the attacker and raises the message. A dodge ends the sequence early with its own message.
 */
#include "gas/game/fight_utility.h"

#include "foundation/events/event_manager.h"
#include "foundation/events/fight_events.h"
#include "game/units/character.h"
#include "gas/game/gas_tools.h"
#include "gas/game/mmc_utility.h"
#include "gas/runtime/ability_system_component.h"

namespace Tools::FightUtility {
namespace {

// The formula comes as a callable so that it runs only once the dodge has failed.
template <class Formula>
float Hit(AbilitySystemComponent& source, AbilitySystemComponent& target, TagSpan attackTags, Formula formula)
{
    // Copied at once: the tags may belong to a task that a listener removes.
    std::vector tags(attackTags.begin(), attackTags.end());
    if (MMCUtility::MMC_Dodge(source, target, tags)) {
        Event::Bus().TriggerEvent(
            Event::Fight_OnNormalDamage_Dodge{.Source = source, .Target = target, .AttackTags = std::move(tags)});
        return 0;
    }

    // Heavy mitigation cannot cancel a hit: a result of 0.4 is raised to 1, while 37 stays 37.
    const float dealt = std::max(formula(), 1.0f);
    source.ApplyGameplayEffectTo(GasTools::GetGameplayEffectCache(GAS::GEffectEnum::GE_扣除血量, dealt), target);

    // A target without this component still takes the damage and is still announced; only the
    // notes are skipped.
    if (auto* character = target.Node().GetComponent<CharacterBase>()) {
        const Handle<AbilitySystemComponent> attacker = source;
        character->SetData(CharacterDataTypes::攻击自己的角色, attacker);
        character->SetDataFrame(CharacterDataTypes::攻击自己的角色, attacker);
    }
    // Raised last, since listeners may remove either side. After it only the local `dealt` is
    // read.
    Event::Bus().TriggerEvent(Event::Fight_OnNormalDamage_Damage{
        .Source = source, .Target = target, .Damage = dealt, .AttackTags = std::move(tags)});
    return dealt;
}

} // namespace

float OnNormalDamage(AbilitySystemComponent& source, AbilitySystemComponent& target, float damage, TagSpan attackTags)
{
    // Capturing by reference works because `Hit` calls the formula before it returns.
    return Hit(source, target, attackTags, [&] { return MMCUtility::MMC_NormalDamage(source, target, damage); });
}

float OnUserSkillDamage(AbilitySystemComponent& source, AbilitySystemComponent& target, float attack, float pct,
                        TagSpan attackTags)
{
    // The source has no part in this formula, but it still counts for the dodge, the effect and
    // the message.
    return Hit(source, target, attackTags,
               [&] { return MMCUtility::MMC_SkillDamage(attack, pct, MMCUtility::MitigationOf(target)); });
}

float OnBaseDamage(AbilitySystemComponent& source, AbilitySystemComponent& target, float baseDamage, TagSpan attackTags)
{
    return Hit(source, target, attackTags,
               [&] { return MMCUtility::MMC_BaseDamage(baseDamage, MMCUtility::MitigationOf(target)); });
}

} // namespace Tools::FightUtility
