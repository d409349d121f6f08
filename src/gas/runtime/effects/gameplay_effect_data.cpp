/*
 * Prepares effect data for use at runtime: it converts stacking settings, builds an asset's shared
 * definition on demand and sets the defaults of the data classes filled by code.
 */
#include "gas/runtime/effects/gameplay_effect_data.h"

#include "gas/general/string_hash.h"
#include "gas/runtime/effects/gameplay_effect.h"

namespace GAS::Runtime {

void GameplayEffectStacking::SetStackingCodeName(std::string codeName)
{
    // Name and hash must change together, as `StackEqual` compares the hash. It is taken before
    // the name is moved away.
    stackingHashCode = codeName.empty() ? 0 : General::StringHash(codeName);
    stackingCodeName = std::move(codeName);
}

GameplayEffectStacking GameplayEffectStackingConfig::ToRuntimeData() const
{
    // Copies the common rules; the hash starts at 0 and is set from the name next.
    GameplayEffectStacking stacking{*this, 0, {}};
    stacking.SetStackingCodeName(stackingCodeName);
    for (const auto& asset : overflowEffects) {
        if (asset)
            stacking.overflowEffects.push_back(asset->SharedInstance());
    }
    return stacking;
}

const GameplayEffectPtr& GameplayEffectAsset::SharedInstance() const
{
    // Later changes to the asset do not reach a definition already built.
    if (!_sharedInstance)
        _sharedInstance = std::make_shared<GameplayEffect>(this);
    return _sharedInstance;
}

InstantGameplayEffectData::InstantGameplayEffectData(std::string name) : Name(std::move(name))
{
    Duration = -1;
}

InfiniteGameplayEffectData::InfiniteGameplayEffectData(std::string name, float period)
    : InstantGameplayEffectData(std::move(name))
{
    DurationPolicy = EffectsDurationPolicy::Infinite;
    Period = period;
}

DurationalGameplayEffectData::DurationalGameplayEffectData(std::string name, float period, float duration)
    : InfiniteGameplayEffectData(std::move(name), period)
{
    DurationPolicy = EffectsDurationPolicy::Duration;
    // Replaces the -1 set by the base constructor, which instant and infinite effects keep.
    Duration = duration;
}

} // namespace GAS::Runtime
