#pragma once

#include "gas/runtime/abilities/ability_container.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/attributes/declared_attribute_set.h"
#include "gas/runtime/effects/gameplay_effect_container.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

/// Attributes of every kind, for tests that know nothing of the game.
class AS_Test final : public GAS::Runtime::DeclaredAttributeSet {
public:
    static constexpr std::string_view ClassName = "AS_Test";

    AS_Test() : DeclaredAttributeSet(ClassName) {}

    GAS_ATTRIBUTE(Health, 100);
    GAS_ATTRIBUTE(Power, 0);
    GAS_ATTRIBUTE(Capped, 0, 0, 10);
    GAS_ATTRIBUTE(Highest, 100, -1000, 1000, GAS::Runtime::CalculateMode::MaxValueOnly);
    GAS_ATTRIBUTE(AddOnly, 0, -1000, 1000, GAS::Runtime::CalculateMode::Stacking,
                  GAS::Runtime::SupportedOperation::Add);
};

/// The bare ability system with one enabled component, and assets written as YAML.
///
/// Assets may name spies, which write what they are told down as "<Id>.<call>" and run `OnCall`: the cues
/// `SpyCue` and `SpyLastingCue` and the tasks `SpyTask` and `SpyOngoingTask`.
class GasFixture : public EngineFixture {
public:
    using Component = GAS::Runtime::AbilitySystemComponent;

    GasFixture();

    static Component& NewComponent();
    static AS_Test& SetOf(const Component& component) { return *component.AttrSet<AS_Test>(); }
    /// Makes an asset that others can refer to by that name.
    static void Define(const std::string& name, const std::string& yaml);
    static GAS::Runtime::GameplayEffectPtr Effect(const std::string& yaml);
    static GAS::Runtime::GameplayTag Tag(std::string_view name) { return GAS::Runtime::GameplayTag(name); }

    GAS::Runtime::EffectSpecRef Apply(const std::string& yaml) { return Asc.ApplyGameplayEffectToSelf(Effect(yaml)); }
    std::shared_ptr<GAS::Runtime::AbilitySpec> Grant(const std::string& yaml);
    std::size_t EffectCount() const { return Asc.GameplayEffectContainer().GameplayEffects().size(); }

    /// The calls since this was last asked, joined by blanks.
    static std::string TakeCalls();
    static void OnCall(const std::string& call, std::function<void()> action);

    Component& Asc;
    AS_Test& Set;
};
