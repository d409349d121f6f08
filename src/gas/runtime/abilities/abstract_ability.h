#pragma once

#include "engine/core/strings.h"
#include "gas/runtime/fwd.h"
#include "gas/runtime/gas_asset.h"
#include "gas/runtime/tags/gameplay_tag.h"

namespace GAS::Runtime {

/// A class of ability definition as a value: its full name and the way to build one from an asset.
struct AbilityClass {
    std::string FullName;
    /// Null for a class that cannot be built from the asset.
    std::shared_ptr<AbstractAbility> (*Create)(const std::shared_ptr<const AbilityAsset>& asset) = nullptr;
};

/// What every authored ability states: its name, tags, cost and cooldown.
class AbilityAsset : public GasAsset {
public:
    std::string UniqueName;
    std::shared_ptr<const GameplayEffectAsset> Cost;
    std::shared_ptr<const GameplayEffectAsset> Cooldown;
    float CooldownTime = 0;
    std::vector<GameplayTag> AssetTags;
    std::vector<GameplayTag> CancelAbilityTags;
    std::vector<GameplayTag> BlockAbilityTags;
    std::vector<GameplayTag> ActivationOwnedTags;
    std::vector<GameplayTag> ActivationRequiredTags;
    std::vector<GameplayTag> ActivationBlockedTags;
    DESCRIBE_DERIVED(GasAsset, UniqueName, Cost, Cooldown, CooldownTime, AssetTags, CancelAbilityTags, BlockAbilityTags,
                     ActivationOwnedTags, ActivationRequiredTags, ActivationBlockedTags)

    virtual AbilityClass AbilityType() const = 0;
    std::string InstanceAbilityClassFullName() const { return AbilityType().FullName; }

protected:
    /// For `AbilityType`: the definition class `T`, whose constructor takes an asset of class `Asset`.
    template <class T, class Asset>
    static AbilityClass ClassOf()
    {
        const auto create = [](const std::shared_ptr<const AbilityAsset>& asset) -> std::shared_ptr<AbstractAbility> {
            return std::make_shared<T>(std::static_pointer_cast<const Asset>(asset));
        };
        return {Engine::FullTypeName(typeid(T)), create};
    }
};

struct AbilityTagContainer {
    GameplayTagSet AssetTag;                ///< what the ability is
    GameplayTagSet CancelAbilitiesWithTags; ///< cancelled when this one is activated through the container
    GameplayTagSet BlockAbilitiesWithTags;  ///< cannot be activated while this one runs
    GameplayTagSet ActivationOwnedTag;      ///< lent to the owner while this one runs
    GameplayTagSet ActivationRequiredTags;  ///< the owner needs all of them
    GameplayTagSet ActivationBlockedTags;   ///< the owner must have none of them
};

/// The definition of an ability, built from its asset and shared by whoever is granted it.
class AbstractAbility : public std::enable_shared_from_this<AbstractAbility> {
public:
    std::string Name;
    std::shared_ptr<const AbilityAsset> DataReference;
    AbilityTagContainer Tag;
    GameplayEffectPtr Cooldown;
    float CooldownTime;
    GameplayEffectPtr Cost;

    explicit AbstractAbility(std::shared_ptr<const AbilityAsset> asset);
    virtual ~AbstractAbility() = default;

    virtual std::shared_ptr<AbilitySpec> CreateSpec(AbilitySystemComponent& owner) const = 0;

    /// Ignores an effect without a duration.
    void SetCooldown(const GameplayEffectPtr& coolDown);
    /// Ignores an effect that is not instant.
    void SetCost(const GameplayEffectPtr& cost);
};

/// Builds the definition of the class that the asset names.
std::shared_ptr<AbstractAbility> CreateAbility(const std::shared_ptr<const AbilityAsset>& asset);

} // namespace GAS::Runtime
