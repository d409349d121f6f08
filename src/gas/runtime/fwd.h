#pragma once

#include "gas/general/entity_ref.h"

#include <memory>

namespace GAS::Runtime {

class AbilityAsset;
class AbilityContainer;
class AbilitySpec;
class AbilitySystemComponent;
class AbilitySystemComponentPreset;
class AbilityTaskBase;
class AbstractAbility;
class AttributeBase;
class AttributeSet;
class AttributeSetContainer;
class GameplayCueDurational;
class GameplayCueDurationalSpec;
class GameplayCueInstant;
class GameplayEffect;
class GameplayEffectAsset;
class GameplayEffectContainer;
class GameplayEffectSpec;
class GameplayTagAggregator;

/// An effect definition, shared by its asset or cache and by every application of it.
using GameplayEffectPtr = std::shared_ptr<const GameplayEffect>;
/// One application of an effect; false once it has been removed.
using EffectSpecRef = EntityRef<GameplayEffectSpec>;

} // namespace GAS::Runtime
