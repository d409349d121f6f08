#pragma once

#include "gas/runtime/fwd.h"
#include "gas/runtime/gas_asset.h"
#include "gas/runtime/tags/gameplay_tag.h"

#include <any>

namespace GAS::Runtime {

/// Who applied a cue: an effect spec, or an ability spec with its arguments.
struct GameplayCueParameters {
    EffectSpecRef sourceGameplayEffectSpec;
    Handle<AbilitySpec> sourceAbilitySpec;
    std::vector<std::any> customArguments;
};

/// The presentation side of an effect or an ability: a sound, an animation, a floating text. A cue is a shared asset;
/// each application makes a spec that does the work.
class GameplayCue : public GasAsset {
public:
    std::vector<GameplayTag> RequiredTags;
    std::vector<GameplayTag> ImmunityTags;
    DESCRIBE_DERIVED(GasAsset, RequiredTags, ImmunityTags)

    virtual bool Triggerable(Handle<AbilitySystemComponent> owner) const;
};

/// One application of a cue. Whoever holds it also holds the effect or ability that lists the cue.
class GameplayCueSpec {
public:
    Handle<AbilitySystemComponent> Owner;

    GameplayCueSpec(const GameplayCue& cue, GameplayCueParameters parameters);
    virtual ~GameplayCueSpec() = default;

    virtual bool Triggerable() const { return _cue.Triggerable(Owner); }

protected:
    const GameplayCue& _cue;
    GameplayCueParameters _parameters;
};

class GameplayCueInstantSpec : public GameplayCueSpec {
public:
    using GameplayCueSpec::GameplayCueSpec;

    virtual void Trigger() = 0;
};

/// On a timeline it serves every activation, and may get `OnRemove` twice or without `OnAdd`.
class GameplayCueDurationalSpec : public GameplayCueSpec {
public:
    int StartFrame = 0;
    int EndFrame = 0;
    float Speed = 1;

    using GameplayCueSpec::GameplayCueSpec;

    virtual void OnAdd() {}
    virtual void OnRemove() {}
    virtual void OnGameplayEffectActivate() {}
    virtual void OnGameplayEffectDeactivate() {}
    virtual void OnTick() {}

    /// The clip's length in seconds at the present play speed; 0 on an effect.
    float GetDuration() const;
};

/// Base of a spec that reads the parameters of its cue, a `T`.
template <class SpecBase, class T>
class TypedCueSpec : public SpecBase {
public:
    TypedCueSpec(const T& definition, GameplayCueParameters parameters)
        : SpecBase(definition, std::move(parameters)), cue(definition)
    {
    }

protected:
    const T& cue;
};

template <class T>
using GameplayCueInstantSpecT = TypedCueSpec<GameplayCueInstantSpec, T>;
template <class T>
using GameplayCueDurationalSpecT = TypedCueSpec<GameplayCueDurationalSpec, T>;

/// A cue that fires once.
class GameplayCueInstant : public GameplayCue {
public:
    virtual std::unique_ptr<GameplayCueInstantSpec> CreateSpec(const GameplayCueParameters& parameters) const = 0;

    virtual void ApplyFrom(GameplayEffectSpec& gameplayEffectSpec) const;
    virtual void ApplyFrom(AbilitySpec& abilitySpec, std::vector<std::any> customArguments = {}) const;

private:
    void Fire(const GameplayCueParameters& parameters) const;
};

/// A cue that lasts. The caller keeps and drives the spec, which is null when the owner's tags refuse the cue.
class GameplayCueDurational : public GameplayCue {
public:
    virtual std::unique_ptr<GameplayCueDurationalSpec> CreateSpec(const GameplayCueParameters& parameters) const = 0;

    std::unique_ptr<GameplayCueDurationalSpec> ApplyFrom(GameplayEffectSpec& gameplayEffectSpec) const;
    std::unique_ptr<GameplayCueDurationalSpec> ApplyFrom(AbilitySpec& abilitySpec,
                                                         std::vector<std::any> customArguments = {}) const;
};

} // namespace GAS::Runtime
