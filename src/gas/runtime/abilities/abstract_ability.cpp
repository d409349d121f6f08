/*
 * Builds shared ability definitions from authored assets. CreateAbility asks the asset for its
 * class and calls that class's factory, whose constructor copies name, tags, cost and cooldown out
 * of the asset through the base class here.
 */
#include "gas/runtime/abilities/abstract_ability.h"

#include "engine/core/log.h"
#include "gas/runtime/effects/gameplay_effect.h"

namespace GAS::Runtime {

// DataReference copies the pointer rather than moving it, because the initializers after it still
// read the asset. Cost and Cooldown are taken without the policy checks that the setters make.
AbstractAbility::AbstractAbility(std::shared_ptr<const AbilityAsset> asset)
    : Name(asset->UniqueName),
      DataReference(asset),
      Tag{asset->AssetTags,           asset->CancelAbilityTags,      asset->BlockAbilityTags,
          asset->ActivationOwnedTags, asset->ActivationRequiredTags, asset->ActivationBlockedTags},
      Cooldown(asset->Cooldown ? asset->Cooldown->SharedInstance() : nullptr),
      CooldownTime(asset->CooldownTime),
      Cost(asset->Cost ? asset->Cost->SharedInstance() : nullptr)
{
}

// Null is ignored as well, so this cannot clear a cooldown effect.
void AbstractAbility::SetCooldown(const GameplayEffectPtr& coolDown)
{
    if (coolDown && coolDown->DurationPolicy == EffectsDurationPolicy::Duration)
        Cooldown = coolDown;
}

void AbstractAbility::SetCost(const GameplayEffectPtr& cost)
{
    if (cost && cost->IsInstantPolicy())
        Cost = cost;
}

std::shared_ptr<AbstractAbility> CreateAbility(const std::shared_ptr<const AbilityAsset>& asset)
{
    const AbilityAsset& data = *asset;
    const AbilityClass type = data.AbilityType();
    // An asset whose class has no factory is an error for the caller: it is logged and thrown,
    // never returned as null.
    if (type.Create)
        return type.Create(asset);

    const std::string message = fmt::format(
        "[QX] 创建能力失败: 请检查AbilityAsset实现类'{}'中的AbilityType()方法是否正确返回了能力类型(当前为'{}')。",
        Engine::FullTypeName(typeid(data)), type.FullName.empty() ? "null" : type.FullName);
    Log::Error(message);
    throw Engine::InvalidOperationError(message);
}

} // namespace GAS::Runtime
