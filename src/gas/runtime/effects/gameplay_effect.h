#pragma once

#include "gas/runtime/effects/gameplay_effect_data.h"

#include <any>

namespace GAS::Runtime {

struct GameplayEffectTagContainer {
    GameplayTagSet AssetTags;                     ///< what the effect is
    GameplayTagSet GrantedTags;                   ///< lent to the target while the effect is active
    GameplayTagSet RemoveGameplayEffectsWithTags; ///< effects with such asset or granted tags give way to this one
    GameplayTagSet ApplicationRequiredTags;       ///< the target needs all of them to receive the effect
    GameplayTagSet ApplicationImmunityTags;       ///< a target with any of them is immune
    GameplayTagSet OngoingRequiredTags;           ///< the target needs all of them for the effect to stay active
};

/// An ability that an effect grants to its target.
struct GrantedAbilityFromEffect : GrantedAbilityPolicies {
    std::shared_ptr<const AbstractAbility> Ability;
};

/// The definition of something that happens to a component: once, for a time, or until removed. It is shared by all
/// its applications, so it is always made with `make_shared` and not changed once it is in use.
class GameplayEffect : public GameplayEffectSettings, public std::enable_shared_from_this<GameplayEffect> {
public:
    std::string GameplayEffectName;
    /// Executed on every period; a private definition, not another asset's shared one.
    std::shared_ptr<GameplayEffect> PeriodExecution;
    GameplayEffectTagContainer TagContainer;
    std::vector<GrantedAbilityFromEffect> GrantedAbilities;
    GameplayEffectStacking Stacking;

    explicit GameplayEffect(const IGameplayEffectData* data);

    /// A pooled spec that still lacks source and owner. Apply it, or `Recycle` it.
    EffectSpecRef CreateSpec(std::any userData = {}) const;
    EffectSpecRef CreateSpec(Handle<AbilitySystemComponent> creator, Handle<AbilitySystemComponent> owner,
                             float level = 1, std::any userData = {}) const;

    bool CanApplyTo(const AbilitySystemComponent& target) const;
    bool CanRunning(const AbilitySystemComponent& target) const;
    bool IsImmune(const AbilitySystemComponent& target) const;
    /// Whether applications of the two merge into one stack.
    bool StackEqual(const GameplayEffect& other) const;
};

} // namespace GAS::Runtime
