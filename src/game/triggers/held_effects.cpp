/*
 * Applies effects and later removes exactly those, emptying the list before the first removal so
 * that a nested call finds nothing to remove twice.
 */
#include "game/triggers/held_effects.h"

#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect_spec.h"

void HeldEffects::Apply(GAS::Runtime::AbilitySystemComponent& target, const GAS::Runtime::GameplayEffectPtr& effect)
{
    Hold(target.ApplyGameplayEffectToSelf(effect));
}

void HeldEffects::TakeBack()
{
    for (const GAS::Runtime::EffectSpecRef& spec : std::exchange(_specs, {})) {
        if (spec)
            spec->RemoveSelf();
    }
}
