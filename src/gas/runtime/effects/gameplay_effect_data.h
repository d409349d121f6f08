#pragma once

#include "gas/runtime/effects/effect_policies.h"
#include "gas/runtime/effects/gameplay_effect_modifier.h"
#include "gas/runtime/gas_asset.h"
#include "gas/runtime/tags/gameplay_tag.h"

namespace GAS::Runtime {

/// The rules by which applications of an effect merge into a stack.
struct StackingRules {
    StackingType stackingType = StackingType::None;
    /// Effects stack with those of the same code name; one without a name never stacks.
    std::string stackingCodeName;
    int limitCount = 0;
    DurationRefreshPolicy durationRefreshPolicy = DurationRefreshPolicy::NeverRefresh;
    PeriodResetPolicy periodResetPolicy = PeriodResetPolicy::NeverRefresh;
    ExpirationPolicy expirationPolicy = ExpirationPolicy::ClearEntireStack;
    bool denyOverflowApplication = false;
    bool clearStackOnOverflow = false;
    DESCRIBE_FIELDS(stackingType, stackingCodeName, limitCount, durationRefreshPolicy, periodResetPolicy,
                    expirationPolicy, denyOverflowApplication, clearStackOnOverflow)
};

/// Stacking as a running effect uses it.
struct GameplayEffectStacking : StackingRules {
    std::int32_t stackingHashCode = 0;
    /// Applied to the owner by every application beyond the limit.
    std::vector<GameplayEffectPtr> overflowEffects;

    void SetStackingCodeName(std::string codeName);
};

/// Stacking as an asset states it.
struct GameplayEffectStackingConfig : StackingRules {
    std::vector<std::shared_ptr<const GameplayEffectAsset>> overflowEffects;
    DESCRIBE_DERIVED(StackingRules, overflowEffects)

    bool IsNoStacking() const { return stackingType == StackingType::None; }
    bool IsNeverRefreshDuration() const
    {
        return IsNoStacking() || durationRefreshPolicy == DurationRefreshPolicy::NeverRefresh;
    }
    bool IsDenyOverflowApplication() const { return !IsNoStacking() && denyOverflowApplication; }
    GameplayEffectStacking ToRuntimeData() const;
};

/// One attribute to remember under the snapshot policy `Specified`.
struct GameplayEffectSpecifiedSnapshotConfig {
    enum class ESnapshotTarget { Source, Target };
    DESCRIBE_NESTED_ENUM(ESnapshotTarget, Source, Target)

    ESnapshotTarget SnapshotTarget = ESnapshotTarget::Source;
    AttributeKey AttributeName;
    DESCRIBE_FIELDS(SnapshotTarget, AttributeName)
};

/// How an ability that an effect grants follows that effect.
struct GrantedAbilityPolicies {
    int AbilityLevel = 0;
    GrantedAbilityActivationPolicy ActivationPolicy = GrantedAbilityActivationPolicy::None;
    GrantedAbilityDeactivationPolicy DeactivationPolicy = GrantedAbilityDeactivationPolicy::None;
    GrantedAbilityRemovePolicy RemovePolicy = GrantedAbilityRemovePolicy::None;
    DESCRIBE_FIELDS(AbilityLevel, ActivationPolicy, DeactivationPolicy, RemovePolicy)
};

struct GrantedAbilityConfig : GrantedAbilityPolicies {
    std::shared_ptr<const Runtime::AbilityAsset> AbilityAsset;
    DESCRIBE_DERIVED(GrantedAbilityPolicies, AbilityAsset)
};

/// Carried into an effect for a game's own use; the ability system never evaluates one.
class ExecutionCalculation : public GasAsset {};

using InstantCueList = std::vector<std::shared_ptr<const GameplayCueInstant>>;

/// What a definition takes over unchanged from the data it is built from.
struct GameplayEffectSettings {
    EffectsDurationPolicy DurationPolicy = EffectsDurationPolicy::Instant;
    float Duration = 0;
    float Period = 0;
    std::vector<GameplayEffectModifier> Modifiers;
    InstantCueList CueOnExecute;
    InstantCueList CueOnAdd;
    InstantCueList CueOnRemove;
    InstantCueList CueOnActivate;
    InstantCueList CueOnDeactivate;
    std::vector<std::shared_ptr<const GameplayCueDurational>> CueDurational;
    GameplayEffectSnapshotPolicy SnapshotPolicy = GameplayEffectSnapshotPolicy::Specified;
    std::vector<GameplayEffectSpecifiedSnapshotConfig> SpecifiedSnapshotConfigs;
    std::vector<std::shared_ptr<const ExecutionCalculation>> Executions;

    bool IsInstantPolicy() const { return DurationPolicy == EffectsDurationPolicy::Instant; }
    bool IsDurationalPolicy() const { return !IsInstantPolicy(); }
    bool IsPeriodic() const { return IsDurationalPolicy() && Period > 0; }
};

/// What an effect definition is built from: an asset, or one of the classes below filled by code.
class IGameplayEffectData : public GameplayEffectSettings {
public:
    std::vector<GameplayTag> AssetTags;
    std::vector<GameplayTag> GrantedTags;
    std::vector<GameplayTag> ApplicationRequiredTags;
    std::vector<GameplayTag> OngoingRequiredTags;
    std::vector<GameplayTag> RemoveGameplayEffectsWithTags;
    std::vector<GameplayTag> ApplicationImmunityTags;
    std::vector<GrantedAbilityConfig> GrantedAbilities;

    virtual ~IGameplayEffectData() = default;
    virtual std::string GetDisplayName() const = 0;
    virtual const IGameplayEffectData* GetPeriodExecution() const { return nullptr; }
    virtual GameplayEffectStacking GetStacking() const { return {}; }
};

/// An authored effect, named after its file.
class GameplayEffectAsset final : public GasAsset, public IGameplayEffectData {
public:
    std::shared_ptr<const GameplayEffectAsset> PeriodExecution;
    GameplayEffectStackingConfig Stacking;
    DESCRIBE_DERIVED(GasAsset, DurationPolicy, Duration, Period, PeriodExecution, Stacking, GrantedAbilities, Modifiers,
                     AssetTags, GrantedTags, ApplicationRequiredTags, OngoingRequiredTags,
                     RemoveGameplayEffectsWithTags, ApplicationImmunityTags, CueOnExecute, CueDurational, CueOnAdd,
                     CueOnRemove, CueOnActivate, CueOnDeactivate, SnapshotPolicy, SpecifiedSnapshotConfigs, Executions)

    /// The asset's one definition, built on first use.
    const GameplayEffectPtr& SharedInstance() const;

    std::string GetDisplayName() const override { return std::string(AssetName()); }
    const IGameplayEffectData* GetPeriodExecution() const override { return PeriodExecution.get(); }
    GameplayEffectStacking GetStacking() const override { return Stacking.ToRuntimeData(); }

private:
    mutable GameplayEffectPtr _sharedInstance;
};

class InstantGameplayEffectData : public IGameplayEffectData {
public:
    std::string Name;

    explicit InstantGameplayEffectData(std::string name);

    std::string GetDisplayName() const override { return Name; }
};

class InfiniteGameplayEffectData : public InstantGameplayEffectData {
public:
    std::shared_ptr<const IGameplayEffectData> PeriodExecution;
    GameplayEffectStacking Stacking;

    InfiniteGameplayEffectData(std::string name, float period);

    const IGameplayEffectData* GetPeriodExecution() const override { return PeriodExecution.get(); }
    GameplayEffectStacking GetStacking() const override { return Stacking; }
};

class DurationalGameplayEffectData : public InfiniteGameplayEffectData {
public:
    DurationalGameplayEffectData(std::string name, float period, float duration);
};

} // namespace GAS::Runtime
