#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/layers.h"
#include "gas/game/game_fwd.h"

#include <functional>
#include <vector>

/// Finds the fighters whose hit colliders lie in an area. A fighter is reported once for each collider, corpses too,
/// and a query sees at most 100 colliders. An entry is empty when its collider names no fighter or that life has ended.
namespace Tools::TriggerOverlapTools {

using Fighters = std::vector<LifeHandle<FightCharacterBase>>;
/// Its argument may be null.
using FighterAction = std::function<void(FightCharacterBase*)>;

Fighters OverlapBoxAll(Vec2 point, Vec2 size, float angle, Engine::LayerMask layerMask);
Fighters OverlapCircleAll(Vec2 point, float radius, Engine::LayerMask layerMask);
void OverlapBoxAllFor(const FighterAction& action, Vec2 point, Vec2 size, float angle, Engine::LayerMask layerMask);
void OverlapCircleAllFor(const FighterAction& action, Vec2 point, float radius, Engine::LayerMask layerMask);

} // namespace Tools::TriggerOverlapTools
