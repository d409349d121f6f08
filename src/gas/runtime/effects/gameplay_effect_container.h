#pragma once

#include "gas/runtime/cooldown_timer.h"
#include "gas/runtime/effects/gameplay_effect_spec.h"

namespace GAS::Runtime {

/// The effects applied to one component. It decides what becomes of an application, ticks and removes the specs, and
/// tells the attribute aggregators of every change. Its steps re-enter one another, so each walks a copy.
class GameplayEffectContainer final : public Engine::Object {
public:
    explicit GameplayEffectContainer(AbilitySystemComponent& owner) : _owner(owner) {}
    /// Recycles what is left without any cue, tag change or notification.
    ~GameplayEffectContainer() override;

    /// In the order of application. Walk a copy to remove any.
    const std::vector<EffectSpecRef>& GameplayEffects() const { return _specs; }
    /// The specs that modify the attribute, in the order in which their modifiers fold: a newcomer takes the place
    /// freed most recently. Freed places are empty references.
    std::span<const EffectSpecRef> AttributeGroup(AttributeKey attribute) const;

    void AddChangeListener(const Engine::Action& listener) { _onChanged.Add(listener); }
    void RemoveChangeListener(const Engine::Action& listener) { _onChanged.Remove(listener); }
    void NotifyChanged() const { _onChanged(); }

    /// Takes over a prepared spec. Answers the spec that now carries the effect, which for a merged application is the
    /// existing stack; nothing when the effect was instant, refused or blocked.
    EffectSpecRef AddGameplayEffectSpec(Handle<AbilitySystemComponent> source, EffectSpecRef effectSpecRef,
                                        bool overwriteEffectLevel = false, int effectLevel = 0);
    void RemoveGameplayEffectSpec(EffectSpecRef spec);
    /// Removes every effect whose asset tags or granted tags match.
    void RemoveGameplayEffectWithAnyTags(TagSpan tags);
    void ClearGameplayEffect();

    void Tick();
    /// Activates and deactivates the specs by their ongoing-required tags.
    void RefreshGameplayEffectState();
    /// The longest remaining time of the active effects that grant one of the tags; -1 when one is infinite.
    CooldownTimer CheckCooldownFromTags(TagSpan tags) const;

private:
    struct Group {
        std::vector<EffectSpecRef> Places;
        std::vector<std::size_t> Freed;
    };

    EffectSpecRef Operation_AddNewGameplayEffectSpec(Handle<AbilitySystemComponent> source, EffectSpecRef spec,
                                                     float level);
    EffectSpecRef FindStack(const GameplayEffectSpec& newcomer, Handle<AbilitySystemComponent> source) const;
    EffectSpecRef AddToStack(EffectSpecRef stack) const;
    bool Withdraw(EffectSpecRef spec);
    void AddGameplayEffectGroupSpecs(EffectSpecRef spec);
    void RemoveGameplayEffectGroupSpecs(EffectSpecRef spec);

    AbilitySystemComponent& _owner;
    std::vector<EffectSpecRef> _specs;
    std::vector<Group> _groupsByAttributeId;
    Multicast<> _onChanged;
};

} // namespace GAS::Runtime
