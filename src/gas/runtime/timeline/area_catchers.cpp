/*
 * Finds the colliders in a box or circle and turns them into target components. A catcher first
 * resolves its anchor from the centre type; then its shape's Overlap places the area around that
 * anchor, or in the world when there is none, and fills a fixed buffer from which the components
 * are collected. The free functions share the same placement and can also be called without a
 * catcher.
 */
#include "gas/runtime/timeline/area_catchers.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/timeline/timeline_ability.h"

namespace GAS::Runtime {

namespace Physics2D = Engine::Physics2D;
using Engine::LayerMask;

namespace {

Vec2 CenterOf(const AbilitySystemComponent& asc, Vec2 offset, const SceneObject* relativeTransform)
{
    const SceneObject& origin = relativeTransform ? *relativeTransform : asc.Node();
    // The origin decides both the position and the mirroring, and a scale of exactly 0 mirrors
    // too. With the origin at (10, 2), an x scale of -1 and an offset of (3, 1), the centre is (7,
    // 3).
    if (origin.WorldScale().x <= 0)
        offset.x = -offset.x;
    return Vec2(origin.Position()) + offset;
}

/// Null for an area in world space, and for one that cannot be placed.
const AbilitySystemComponent* AnchorOf(EffectCenterType centerType, Handle<AbilitySystemComponent> owner,
                                       Handle<AbilitySystemComponent> mainTarget)
{
    if (centerType == EffectCenterType::SelfOffset)
        return owner.Get();
    return centerType == EffectCenterType::TargetOffset ? mainTarget.Get() : nullptr;
}

} // namespace

namespace AbilityAreaUtil {

Colliders OverlapBox2D(const AbilitySystemComponent& asc, Vec2 offset, Vec2 size, float angle, LayerMask layerMask,
                       const SceneObject* relativeTransform)
{
    // The turn comes from asc even when relativeTransform supplies the position: an entity turned
    // by 90 and an angle of 30 give 120.
    return Physics2D::OverlapBoxAll(CenterOf(asc, offset, relativeTransform), size, asc.Node().Rotation() + angle,
                                    layerMask);
}

Colliders OverlapCircle2D(const AbilitySystemComponent& asc, Vec2 offset, float radius, LayerMask layerMask,
                          const SceneObject* relativeTransform)
{
    return Physics2D::OverlapCircleAll(CenterOf(asc, offset, relativeTransform), radius, layerMask);
}

int OverlapBox2DNonAlloc(const AbilitySystemComponent& asc, Vec2 offset, Vec2 size, float angle, ColliderBuffer results,
                         LayerMask layerMask, const SceneObject* relativeTransform)
{
    return Physics2D::OverlapBox(CenterOf(asc, offset, relativeTransform), size, asc.Node().Rotation() + angle, results,
                                 layerMask);
}

int OverlapCircle2DNonAlloc(const AbilitySystemComponent& asc, Vec2 offset, float radius, ColliderBuffer results,
                            LayerMask layerMask, const SceneObject* relativeTransform)
{
    return Physics2D::OverlapCircle(CenterOf(asc, offset, relativeTransform), radius, results, layerMask);
}

int TimelineAbilityOverlapBox2D(const TimelineAbilitySpec& spec, Vec2 offset, Vec2 size, float angle,
                                LayerMask layerMask, ColliderBuffer results, EffectCenterType centerType,
                                const SceneObject* relativeTransform)
{
    // Offset and angle are absolute here, and relativeTransform is not used.
    if (centerType == EffectCenterType::WorldSpace)
        return Physics2D::OverlapBox(offset, size, angle, results, layerMask);
    const AbilitySystemComponent* anchor = AnchorOf(centerType, spec.Owner, spec.Target);
    // Without an owner or target to anchor to, the answer is 0 and the buffer stays untouched.
    return anchor ? OverlapBox2DNonAlloc(*anchor, offset, size, angle, results, layerMask, relativeTransform) : 0;
}

} // namespace AbilityAreaUtil

void CatchAreaBase::Init(Handle<AbilitySystemComponent> owner, LayerMask layers)
{
    // This call is virtual, so a derived catcher's own one-argument Init runs before the layers
    // are set.
    Init(owner);
    checkLayer = layers;
}

void CatchAreaBase::CatchTargetsNonAlloc(Handle<AbilitySystemComponent> mainTarget, Targets& results)
{
    const AbilitySystemComponent* anchor = AnchorOf(centerType, Owner, mainTarget);
    // AnchorOf answers null both for world space and for a missing owner or target. Only the first
    // may go on: Overlap reads null as world space and would otherwise search around the bare
    // offset.
    if (!anchor && centerType != EffectCenterType::WorldSpace)
        return;

    std::array<Engine::Collider2D*, 32> hits{};
    const int count = Overlap(anchor, hits);
    // Only the first count entries were filled; the rest are still null.
    for (const Engine::Collider2D* collider : std::span(hits).first(count)) {
        if (auto* target = collider->Node().GetComponent<AbilitySystemComponent>())
            results.emplace_back(target);
    }
}

void CatchAreaBox2D::Init(Handle<AbilitySystemComponent> owner, LayerMask layers, Vec2 areaOffset, Vec2 areaSize,
                          float degrees)
{
    Init(owner, layers);
    offset = areaOffset;
    size = areaSize;
    rotation = degrees;
}

int CatchAreaBox2D::Overlap(const AbilitySystemComponent* anchor, AbilityAreaUtil::ColliderBuffer hits) const
{
    return anchor ? AbilityAreaUtil::OverlapBox2DNonAlloc(*anchor, offset, size, rotation, hits, checkLayer)
                  : Physics2D::OverlapBox(offset, size, rotation, hits, checkLayer);
}

void CatchAreaCircle2D::Init(Handle<AbilitySystemComponent> owner, LayerMask layers, Vec2 areaOffset, float areaRadius)
{
    Init(owner, layers);
    offset = areaOffset;
    radius = areaRadius;
}

int CatchAreaCircle2D::Overlap(const AbilitySystemComponent* anchor, AbilityAreaUtil::ColliderBuffer hits) const
{
    return anchor ? AbilityAreaUtil::OverlapCircle2DNonAlloc(*anchor, offset, radius, hits, checkLayer)
                  : Physics2D::OverlapCircle(offset, radius, hits, checkLayer);
}

} // namespace GAS::Runtime
