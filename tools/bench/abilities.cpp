/*
 * Measures what a frame costs when many components carry periodic effects and run a timeline
 * ability. The effect and the ability are written as YAML and built through the class registry, so
 * the classes have to be registered before either is read. All components share the one effect and
 * the one ability asset, and each gets its own spec, which the measured frame starts again
 * whenever it has ended.
 */
#include "bench.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/runtime.h"
#include "gas/runtime/abilities/ability_spec.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/attributes/declared_attribute_set.h"
#include "gas/runtime/classes.h"
#include "gas/runtime/effects/gameplay_effect.h"

using namespace GAS::Runtime;

namespace {

constexpr int Components = 1000;
constexpr int Frames = 1000;

// Its name has to match the prefix in `AS_Bench.Health` and `AS_Bench.Power`, by which the effect
// below finds the attributes.
class AS_Bench final : public DeclaredAttributeSet {
public:
    static constexpr std::string_view ClassName = "AS_Bench";

    AS_Bench() : DeclaredAttributeSet(ClassName) {}

    GAS_ATTRIBUTE(Health, 100);
    GAS_ATTRIBUTE(Power, 0);
};

// Gives both kinds of work: a modifier on Power that stands while the effect lasts, and an
// execution on Health at each period.
constexpr std::string_view Regeneration = R"(
    class: GameplayEffectAsset
    DurationPolicy: Duration
    Duration: 1000
    Period: 1
    PeriodExecution: {Modifiers: [{AttributeName: AS_Bench.Health, ModiferMagnitude: 1}]}
    GrantedTags: [Buff.Regenerating]
    Modifiers: [{AttributeName: AS_Bench.Power, ModiferMagnitude: 1}])";

// One mark halfway through the 30 frames, and one clip that spans them all.
constexpr std::string_view Swing = R"(
    class: TimelineAbilityAsset
    UniqueName: Swing
    FrameCount: 30
    ActivationOwnedTags: [Busy]
    InstantTasks: [{markEvents: [{startFrame: 15, InstantTasks: [{Type: GAS.Runtime.ApplyCostAndCoolDown}]}]}]
    OngoingTasks: [{clipEvents: [{durationFrame: 30}]}])";

// The `class` field in the text picks the concrete type, so `Read<AbilityAsset>` can build a
// `TimelineAbilityAsset`.
template <class T>
std::shared_ptr<const T> Read(std::string_view yaml)
{
    return Engine::ClassRegistry::Build<T>(Engine::DataNode::ParseYaml(yaml));
}

} // namespace

void Bench::MeasureAbilities()
{
    Engine::Runtime runtime({});
    RegisterGasRuntimeClasses();
    Engine::ClassRegistry::Register<AS_Bench>();

    const GameplayEffectPtr effect = Read<GameplayEffectAsset>(Regeneration)->SharedInstance();
    const auto swing = Read<AbilityAsset>(Swing);
    std::vector<std::shared_ptr<AbilitySpec>> swings;
    for (int i = 0; i < Components; ++i) {
        auto& component = SceneObject::Create("Entity").AddComponent<AbilitySystemComponent>();
        // The attribute set comes first, since the effects applied below change its attributes.
        component.Init({}, {AttributeSetType::Of<AS_Bench>()}, {}, 1);
        component.Enable();
        for (int copies = 0; copies < 5; ++copies)
            component.ApplyGameplayEffectToSelf(effect);
        swings.push_back(component.GrantAbility(swing));
    }

    const Timing frame = Measure(Frames, [&] {
        // Restarting is part of the measured time, and keeps timelines running through all the
        // frames.
        for (const auto& spec : swings) {
            if (!spec->IsActive())
                spec->TryActivateAbility();
        }
        runtime.Step(0.02f);
    });
    PrintRow("1,000 components with five effects and a timeline", frame.Mean, "ms", 1);
}
