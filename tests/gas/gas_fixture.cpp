/*
 * Builds the ability system that the tests run against and the spies that record what it does.
 * Each spy override hands its Id and a call name to `Report`, which writes to one shared `SpyLog`
 * and then runs the action that `OnCall` stored under the same text; `TakeCalls` empties the list
 * of calls. The constructor makes the component and then registers the spy classes, so that the
 * YAML given to `Effect` and `Grant` can name them.
 */
#include "gas/gas_fixture.h"

#include "engine/scene/class_registry.h"

#include "gas/runtime/classes.h"
#include "gas/runtime/cues/gameplay_cue.h"
#include "gas/runtime/effects/magnitude_calculations.h"
#include "gas/runtime/timeline/timeline_ability_asset.h"

using namespace GAS::Runtime;

namespace {

struct SpyLog {
    std::vector<std::string> Calls;
    std::map<std::string, std::function<void()>> Actions;
};

// The call is logged before its action runs, so whatever the action sets off is logged after it:
// cancelling from "o.start" gives "o.start o.end3", not the reverse.
void Report(const std::string& id, const std::string& what)
{
    SpyLog& log = Engine::Shared<SpyLog>();
    const std::string call = id + "." + what;
    log.Calls.push_back(call);
    // Asking first matters, because `operator[]` would insert an empty function for an unknown
    // call, and calling that throws.
    if (log.Actions.contains(call))
        log.Actions[call]();
}

struct SpyCue final : GameplayCueInstant {
    std::string Id;
    DESCRIBE_DERIVED(GameplayCue, Id)

    struct Spec final : GameplayCueInstantSpecT<SpyCue> {
        using TypedCueSpec::TypedCueSpec;
        void Trigger() override { Report(cue.Id, "fire"); }
    };

    std::unique_ptr<GameplayCueInstantSpec> CreateSpec(const GameplayCueParameters& parameters) const override
    {
        return std::make_unique<Spec>(*this, parameters);
    }
};

struct SpyLastingCue final : GameplayCueDurational {
    std::string Id;
    DESCRIBE_DERIVED(GameplayCue, Id)

    struct Spec final : GameplayCueDurationalSpecT<SpyLastingCue> {
        using TypedCueSpec::TypedCueSpec;
        void OnAdd() override { Report(cue.Id, "add"); }
        void OnRemove() override { Report(cue.Id, "remove"); }
        void OnGameplayEffectActivate() override { Report(cue.Id, "on"); }
        void OnGameplayEffectDeactivate() override { Report(cue.Id, "off"); }
        void OnTick() override { Report(cue.Id, "tick"); }
    };

    std::unique_ptr<GameplayCueDurationalSpec> CreateSpec(const GameplayCueParameters& parameters) const override
    {
        return std::make_unique<Spec>(*this, parameters);
    }
};

struct SpyTask final : InstantAbilityTask {
    std::string Id;
    DESCRIBE_FIELDS(Id)

    void OnStart() override { Report(Id, "start"); }
    void OnExecute() override { Report(Id, "execute"); }
};

struct SpyOngoingTask final : OngoingAbilityTask {
    std::string Id;
    DESCRIBE_FIELDS(Id)

    void OnStart(int) override { Report(Id, "start"); }
    // The frame goes into the name without a dot, so an end on frame 5 is logged as "task.end5".
    void OnTick(int frame, int, int) override { Report(Id, "tick" + std::to_string(frame)); }
    void OnEnd(int frame) override { Report(Id, "end" + std::to_string(frame)); }
};

template <class T>
std::shared_ptr<const T> Build(const std::string& yaml)
{
    return Engine::ClassRegistry::Build<T>(Engine::DataNode::ParseYaml(yaml), {}, Engine::TypeName(typeid(T)));
}

} // namespace

// `Asc` is declared before `Set` in the class, so it is already bound when `SetOf` reads the
// attribute set from it.
GasFixture::GasFixture() : Asc(NewComponent()), Set(SetOf(Asc))
{
    RegisterGasRuntimeClasses();
    Engine::ClassRegistry::Register<AS_Test, SpyCue, SpyLastingCue, SpyTask, SpyOngoingTask>();
}

GasFixture::Component& GasFixture::NewComponent()
{
    auto& component = SceneObject::Create("Entity").AddComponent<Component>();
    component.Init({}, {AttributeSetType::Of<AS_Test>()}, {}, 1);
    component.Enable();
    return component;
}

void GasFixture::Define(const std::string& name, const std::string& yaml)
{
    Engine::Assets().ProvideYaml(GasAsset::AddressOf(name), yaml);
}

GameplayEffectPtr GasFixture::Effect(const std::string& yaml)
{
    return Build<GameplayEffectAsset>(yaml)->SharedInstance();
}

std::shared_ptr<AbilitySpec> GasFixture::Grant(const std::string& yaml)
{
    const std::shared_ptr<const AbilityAsset> asset = Build<TimelineAbilityAsset>(yaml);
    return Asc.GrantAbility(asset);
}

std::string GasFixture::TakeCalls()
{
    // Only the calls are taken; the actions stay registered and go on running.
    return Engine::Join(std::exchange(Engine::Shared<SpyLog>().Calls, {}), " ");
}

// A second action for the same call replaces the first. To switch one off, pass a callable that
// does nothing, since `Report` invokes whatever is stored.
void GasFixture::OnCall(const std::string& call, std::function<void()> action)
{
    Engine::Shared<SpyLog>().Actions[call] = std::move(action);
}
