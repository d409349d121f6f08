/*
 * Turns a cue asset into running specs. Both kinds of cue first test the owner's tags; an instant
 * cue then creates a spec, triggers it and drops it at once, while a durational cue hands its spec
 * to the caller.
 */
#include "gas/runtime/cues/gameplay_cue.h"

#include "gas/general/gas_timer.h"
#include "gas/runtime/abilities/ability_spec.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect_spec.h"

namespace GAS::Runtime {

// A null owner refuses the cue before any tag is read, so a spec made through `ApplyFrom` starts
// with an owner.
bool GameplayCue::Triggerable(Handle<AbilitySystemComponent> owner) const
{
    return owner && owner->HasAllTags(RequiredTags) && !owner->HasAnyTags(ImmunityTags);
}

GameplayCueSpec::GameplayCueSpec(const GameplayCue& cue, GameplayCueParameters parameters)
    : _cue(cue), _parameters(std::move(parameters))
{
    // Reads the member, since the parameter has been moved from. An effect spec takes precedence
    // over an ability spec.
    if (_parameters.sourceGameplayEffectSpec)
        Owner = _parameters.sourceGameplayEffectSpec->Owner;
    else if (_parameters.sourceAbilitySpec)
        Owner = _parameters.sourceAbilitySpec->Owner;
}

float GameplayCueDurationalSpec::GetDuration() const
{
    // The cast comes before the division, so fractions of a second survive. At speed 2 a clip
    // lasts half as long as at speed 1.
    return static_cast<float>(EndFrame - StartFrame) / General::GASTimer::FrameRate / Speed;
}

void GameplayCueInstant::ApplyFrom(GameplayEffectSpec& gameplayEffectSpec) const
{
    if (Triggerable(gameplayEffectSpec.Owner))
        Fire({&gameplayEffectSpec, nullptr, {}});
}

void GameplayCueInstant::ApplyFrom(AbilitySpec& abilitySpec, std::vector<std::any> customArguments) const
{
    if (Triggerable(abilitySpec.Owner))
        Fire({nullptr, abilitySpec, std::move(customArguments)});
}

void GameplayCueInstant::Fire(const GameplayCueParameters& parameters) const
{
    // A cue may return no spec, and then nothing fires.
    if (const auto spec = CreateSpec(parameters))
        spec->Trigger();
}

std::unique_ptr<GameplayCueDurationalSpec>
GameplayCueDurational::ApplyFrom(GameplayEffectSpec& gameplayEffectSpec) const
{
    return Triggerable(gameplayEffectSpec.Owner) ? CreateSpec({&gameplayEffectSpec, nullptr, {}}) : nullptr;
}

std::unique_ptr<GameplayCueDurationalSpec> GameplayCueDurational::ApplyFrom(AbilitySpec& abilitySpec,
                                                                            std::vector<std::any> customArguments) const
{
    return Triggerable(abilitySpec.Owner) ? CreateSpec({nullptr, abilitySpec, std::move(customArguments)}) : nullptr;
}

} // namespace GAS::Runtime
