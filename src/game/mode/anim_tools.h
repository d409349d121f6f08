#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/scene_object.h"

class TriggerBuildBase;

namespace Tools::AnimTools {

/// Lets the countdown over a building follow the output timer of one of its triggers, if that has one.
void BindROutputShowTimeUI(TriggerBuildBase& trigger);

/// Drops a pooled tip in, lets it rise and fade, and returns it to its pool.
void BuildTipsResource(SceneObject& tips, Engine::Action complete = {});

/// Takes a resource tip from the pool, puts it under `parent` at a place in the world, fills it in and plays it.
/// False when the pool has none to give.
bool ShowResourceTip(SceneObject& parent, Vec3 position, const std::string& key, int value, bool isShowCount);

/// A queue of tips takes no more once it holds more than this.
inline constexpr std::size_t MaxQueuedTips = 20;
/// Seconds from one queued tip to the next: the more are waiting, the sooner.
float QueuedTipGap(std::size_t waiting);

} // namespace Tools::AnimTools
