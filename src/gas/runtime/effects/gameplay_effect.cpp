/*
 * Turns effect data into a runtime definition and hands out specs that refer back to it. The
 * constructor copies the settings and builds the period effect and granted abilities. `CreateSpec`
 * wakes a pooled spec, and its longer overload also initialises it. The container asks the tag
 * questions to admit or refresh an effect, and `StackEqual` to find a stack.
 */
#include "gas/runtime/effects/gameplay_effect.h"

#include "gas/general/object_pool.h"
#include "gas/runtime/abilities/abstract_ability.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect_spec.h"

namespace GAS::Runtime {
namespace {

const IGameplayEffectData& Required(const IGameplayEffectData* data)
{
    if (!data)
        throw Engine::ArgumentError("GE data can't be null!");
    return *data;
}

bool Stacks(const GameplayEffectStacking& stacking)
{
    return stacking.stackingType != StackingType::None && !stacking.stackingCodeName.empty();
}

} // namespace

// The base is initialised first, so `Required` throws on null before the initialisers below
// dereference `data`.
GameplayEffect::GameplayEffect(const IGameplayEffectData* data)
    : GameplayEffectSettings(Required(data)),
      GameplayEffectName(data->GetDisplayName()),
      TagContainer{data->AssetTags,
                   data->GrantedTags,
                   data->RemoveGameplayEffectsWithTags,
                   data->ApplicationRequiredTags,
                   data->ApplicationImmunityTags,
                   data->OngoingRequiredTags},
      Stacking(data->GetStacking())
{
    if (const IGameplayEffectData* periodExecution = data->GetPeriodExecution())
        PeriodExecution = std::make_shared<GameplayEffect>(periodExecution);
    for (const GrantedAbilityConfig& config : data->GrantedAbilities) {
        // Slots without an asset are skipped, so positions here can differ from those in the data.
        if (config.AbilityAsset)
            GrantedAbilities.push_back({config, CreateAbility(config.AbilityAsset)});
    }
}

EffectSpecRef GameplayEffect::CreateSpec(std::any userData) const
{
    // Throws `std::bad_weak_ptr` if no `shared_ptr` owns the effect, and does so before a spec
    // leaves the pool.
    GameplayEffectPtr self = shared_from_this();
    auto* spec = General::ObjectPool::Fetch<GameplayEffectSpec>();
    spec->Wake(std::move(self), std::move(userData));
    return spec;
}

EffectSpecRef GameplayEffect::CreateSpec(Handle<AbilitySystemComponent> creator, Handle<AbilitySystemComponent> owner,
                                         float level, std::any userData) const
{
    const EffectSpecRef spec = CreateSpec(std::move(userData));
    spec->Init(creator, owner, level);
    return spec;
}

bool GameplayEffect::CanApplyTo(const AbilitySystemComponent& target) const
{
    return target.HasAllTags(TagContainer.ApplicationRequiredTags);
}

bool GameplayEffect::CanRunning(const AbilitySystemComponent& target) const
{
    return target.HasAllTags(TagContainer.OngoingRequiredTags);
}

bool GameplayEffect::IsImmune(const AbilitySystemComponent& target) const
{
    return target.HasAnyTags(TagContainer.ApplicationImmunityTags);
}

bool GameplayEffect::StackEqual(const GameplayEffect& other) const
{
    // Names are compared by their hashes. The limits and policies of the two effects play no part.
    return Stacks(Stacking) && Stacks(other.Stacking) && Stacking.stackingHashCode == other.Stacking.stackingHashCode;
}

} // namespace GAS::Runtime
