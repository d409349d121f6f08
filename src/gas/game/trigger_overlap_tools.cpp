#include "gas/game/trigger_overlap_tools.h"

#include "engine/physics/physics.h"
#include "game/units/fight_character_base.h"
#include "game/units/hit_range_component.h"

namespace Tools::TriggerOverlapTools {
namespace {

/// On the stack, so that an action may run a query of its own.
using TriggerDatas = std::array<Engine::Collider2D*, 100>;

void Report(const FighterAction& action, const TriggerDatas& colliders, int count)
{
    if (!action)
        return;
    for (const Engine::Collider2D* collider : std::span(colliders).first(count)) {
        if (const auto* hitCollider = collider->Node().GetComponent<CHitColliderComponent>())
            action(hitCollider->Target.Get());
    }
}

} // namespace

void OverlapBoxAllFor(const FighterAction& action, Vec2 point, Vec2 size, float angle, Engine::LayerMask layerMask)
{
    TriggerDatas colliders{};
    Report(action, colliders, Engine::Physics2D::OverlapBox(point, size, angle, colliders, layerMask));
}

void OverlapCircleAllFor(const FighterAction& action, Vec2 point, float radius, Engine::LayerMask layerMask)
{
    TriggerDatas colliders{};
    Report(action, colliders, Engine::Physics2D::OverlapCircle(point, radius, colliders, layerMask));
}

Fighters OverlapBoxAll(Vec2 point, Vec2 size, float angle, Engine::LayerMask layerMask)
{
    Fighters found;
    OverlapBoxAllFor([&](FightCharacterBase* fighter) { found.emplace_back(fighter); }, point, size, angle, layerMask);
    return found;
}

Fighters OverlapCircleAll(Vec2 point, float radius, Engine::LayerMask layerMask)
{
    Fighters found;
    OverlapCircleAllFor([&](FightCharacterBase* fighter) { found.emplace_back(fighter); }, point, radius, layerMask);
    return found;
}

} // namespace Tools::TriggerOverlapTools
