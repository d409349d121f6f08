#pragma once

#include "engine/core/delegate.h"
#include "gas/general/i_pool.h"
#include "gas/runtime/attributes/attribute_snapshot.h"
#include "gas/runtime/effects/gameplay_effect_period_ticker.h"
#include "gas/runtime/effects/granted_ability_spec.h"

namespace GAS::Runtime {

/// One application of an effect to one component. Specs are pooled: keep an `EffectSpecRef`, never a pointer. Almost
/// every step calls out to code that may remove this very spec and use the object anew, so each step holds a reference
/// to itself and tests it before going on.
class GameplayEffectSpec final : public IEntity, public General::IPool {
public:
    using ImmunityListener = Delegate<void(AbilitySystemComponent& target, GameplayEffectSpec& spec)>;
    using StackListener = Delegate<void(int oldCount, int newCount)>;

    /// It sits in its owner's container.
    bool IsApplied = false;
    /// Its ongoing-required tags are met, so its modifiers, granted tags and cues are in force.
    bool IsActive = false;
    EffectsDurationPolicy DurationPolicy{};
    float Duration = 0;
    /// Active time since the last refresh of the duration.
    float ElapsedTime = 0;
    double ActivationTime = 0;
    GameplayEffectPeriodTicker PeriodTicker{*this};
    GameplayEffectPtr GameplayEffect;
    Handle<AbilitySystemComponent> Source;
    Handle<AbilitySystemComponent> Owner;
    float Level = 0;
    int StackCount = 1;
    /// Whatever the applier attaches; scene objects go in as handles.
    std::any UserData;
    EffectSpecRef PeriodExecution;
    GameplayEffectStacking Stacking;
    std::vector<GrantedAbilitySpecFromEffect> GrantedAbilitiesSpecFromEffect;
    AttributeSnapshot SnapshotSourceAttributes;
    AttributeSnapshot SnapshotTargetAttributes;

    /// The definition's modifiers, unless `SetModifiers` gave the spec its own.
    const std::vector<GameplayEffectModifier>& Modifiers() const { return *_modifiers; }
    std::shared_ptr<const std::vector<GameplayEffectModifier>> ShareModifiers() const { return _modifiers; }
    void SetModifiers(std::vector<GameplayEffectModifier> modifiers);
    /// Recycles the present period execution.
    void SetPeriodExecution(EffectSpecRef spec);
    /// -1 for an infinite effect.
    float DurationRemaining() const;

    /// Whether a container has taken it over.
    bool IsHeld() const { return _isHeld; }
    /// Takes the spec off its owner; does nothing without one.
    void RemoveSelf();

    void RegisterValue(const GameplayTag& tag, float value) { _valueByTag.Set(tag, value); }
    void RegisterValue(const std::string& name, float value) { _valueByName.Set(name, value); }
    bool UnregisterValue(const GameplayTag& tag) { return _valueByTag.Remove(tag); }
    bool UnregisterValue(const std::string& name) { return _valueByName.Remove(name); }
    std::optional<float> GetMapValue(const GameplayTag& tag) const { return _valueByTag.Find(tag); }
    std::optional<float> GetMapValue(const std::string& name) const { return _valueByName.Find(name); }

    void RegisterOnImmunityBlock(const ImmunityListener& listener) { _onImmunityBlock.Add(listener); }
    void UnregisterOnImmunityBlock(const ImmunityListener& listener) { _onImmunityBlock.Remove(listener); }
    void RegisterOnStackCountChanged(const StackListener& listener) { _onStackChanged.Add(listener); }
    void UnregisterOnStackCountChanged(const StackListener& listener) { _onStackChanged.Remove(listener); }
    void OnStackCountChange(int oldCount, int newCount) const { _onStackChanged(oldCount, newCount); }

    /// One more application; answers whether the count changed.
    bool RefreshStack();
    void RefreshStack(int stackCount);
    void RefreshDuration();

    // The life cycle, driven by the definition and the container.
    void Wake(GameplayEffectPtr effect, std::any userData);
    void Init(Handle<AbilitySystemComponent> source, Handle<AbilitySystemComponent> owner, float level);
    /// For a spec that will never be applied.
    void InitWithoutGranting(Handle<AbilitySystemComponent> source, Handle<AbilitySystemComponent> owner, float level);
    void Apply();
    void DisApply();
    void Activate();
    void Deactivate();
    void Tick();
    /// Gives the object back to its pool. It takes nothing back from the owner: the container does that first.
    void Recycle();

    void TriggerOnAdd() { TriggerCueOnAdd(); }
    void TriggerOnRemove();
    void TriggerOnExecute();
    void TriggerOnImmunity();
    void TriggerOnTick();

private:
    friend class GameplayEffectContainer;

    void Bind(Handle<AbilitySystemComponent> source, Handle<AbilitySystemComponent> owner, float level);
    void GrantAbilities();
    void CaptureAttributesSnapshot();
    void CaptureSpecified(const GameplayEffectSpecifiedSnapshotConfig& config);
    void Overflow();

    void TriggerOnActivation();
    void TriggerOnDeactivation();
    void TriggerCueOnAdd();
    void TriggerCueOnRemove();
    void TryRemoveGrantedAbilities();
    void PlayInstantCues(InstantCueList GameplayEffectSettings::*cues);
    void TellDurationalCues(void (GameplayCueDurationalSpec::*call)());
    template <class Action>
    void ForEachGrant(Action action);

    std::shared_ptr<const std::vector<GameplayEffectModifier>> _modifiers;
    std::vector<std::shared_ptr<GameplayCueDurationalSpec>> _cueDurationalSpecs;
    ValueMap<GameplayTag> _valueByTag;
    ValueMap<std::string> _valueByName;
    Multicast<AbilitySystemComponent&, GameplayEffectSpec&> _onImmunityBlock;
    Multicast<int, int> _onStackChanged;
    bool _isHeld = false;
    bool _isLeaving = false;
};

} // namespace GAS::Runtime
