/*
 * Turns a stored target catcher record into a live catcher and names the ability class that plays
 * a timeline asset.
 */
#include "gas/runtime/timeline/timeline_ability_asset.h"

#include "engine/core/log.h"
#include "gas/runtime/timeline/target_catcher.h"
#include "gas/runtime/timeline/timeline_ability.h"

namespace GAS::Runtime {

TargetCatcherData TargetCatcherData::FromData(const Engine::DataNode& node, const Engine::ReadContext& context)
{
    return {Read<TargetCatcherBase>(node, context)};
}

std::unique_ptr<TargetCatcherBase> ReleaseGameplayEffectMarkEvent::LoadTargetCatcher() const
{
    auto catcher = jsonTargetCatcher.Build<TargetCatcherBase>();
    // An unknown type gives null, so callers must test the result; CacheMarks then leaves the mark
    // out.
    if (!catcher)
        Log::Error("[QX] TargetCatcherBase SonType not found: {}", jsonTargetCatcher.Type);
    return catcher;
}

AbilityClass TimelineAbilityAsset::AbilityType() const
{
    return ClassOf<TimelineAbility, TimelineAbilityAsset>();
}

} // namespace GAS::Runtime
