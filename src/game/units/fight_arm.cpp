/*
 * Keeps a shield effect on infantry while the fighter has an advancing or a shield-holding tag.
 * The script listens for tag changes and holds the spec of the effect it applied, which also tells
 * it that the shield is up.
 */
#include "game/units/fight_arm.h"

#include "game/units/fight_character_base.h"
#include "gas/game/gas_tools.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect_spec.h"
#include "gas/runtime/tags/gameplay_tag_aggregator.h"

using namespace GAS::Runtime;
using GAS::GEffectEnum;

namespace {

// The first match decides: with both 标签_大盾 and 标签_大盾3 the effect is that of 标签_大盾.
GEffectEnum ShieldOf(const AbilitySystemComponent& asc)
{
    if (asc.HasTag(GTagLib::标签_大盾()))
        return GEffectEnum::GE_步兵持盾效果_大盾;
    if (asc.HasTag(GTagLib::标签_大盾2()))
        return GEffectEnum::GE_步兵持盾效果_大盾2;
    if (asc.HasTag(GTagLib::标签_大盾3()))
        return GEffectEnum::GE_步兵持盾效果_大盾3;
    return GEffectEnum::GE_步兵持盾效果;
}

} // namespace

void FightArmInfantry::OnStart()
{
    // The listener hears only later changes, so the tags already there are checked once by hand.
    OnTagChanged({});
    Character.ASC->GameplayTagAggregator().AddTagChangedListener({this, &FightArmInfantry::OnTagChanged});
}

void FightArmInfantry::OnDestroy()
{
    if (!Character.ASC)
        return;
    LowerShield();
    Character.ASC->GameplayTagAggregator().RemoveTagChangedListener({this, &FightArmInfantry::OnTagChanged});
}

void FightArmInfantry::OnTagChanged(TagSpan)
{
    AbilitySystemComponent& asc = *Character.ASC;
    // Either tag is enough. The kind of shield is chosen when it is raised and stays until it is
    // lowered.
    if (!asc.HasTag(GTagLib::Fight_行为_推进()) && !asc.HasTag(GTagLib::Fight_行为_持盾()))
        LowerShield();
    else if (!GeHoldShieldSpec)
        GeHoldShieldSpec = asc.ApplyGameplayEffectToSelf(Tools::GasTools::GetGameplayEffect(ShieldOf(asc)));
}

void FightArmInfantry::LowerShield()
{
    // The member is emptied before the removal, so a tag change that the removal sets off finds
    // nothing to remove again.
    Character.ASC->RemoveGameplayEffect(std::exchange(GeHoldShieldSpec, nullptr));
}

std::unique_ptr<FightArmBase> FightArmFactory::Create(FightArmType arm, FightCharacterBase& character)
{
    if (arm == FightArmType::步兵)
        return std::make_unique<FightArmInfantry>(character);
    return nullptr;
}
