#pragma once

#include "engine/core/math.h"
#include "engine/scene/layers.h"
#include "gas/runtime/timeline/target_catcher.h"

#include <span>

namespace Engine {
class Collider2D;
class SceneObject;
} // namespace Engine

namespace GAS::Runtime {

class TimelineAbilitySpec;

/// What an area's offset is measured from.
enum class EffectCenterType { SelfOffset, WorldSpace, TargetOffset };
DESCRIBE_ENUM(EffectCenterType, SelfOffset, WorldSpace, TargetOffset)

/// Overlap queries placed relative to an entity, or to `relativeTransform` when that is given. The offset is mirrored
/// for one whose x scale is not positive; a box also turns with the entity.
namespace AbilityAreaUtil {

using Colliders = std::vector<Engine::Collider2D*>;
using ColliderBuffer = std::span<Engine::Collider2D*>;

Colliders OverlapBox2D(const AbilitySystemComponent& asc, Vec2 offset, Vec2 size, float angle,
                       Engine::LayerMask layerMask, const Engine::SceneObject* relativeTransform = nullptr);
Colliders OverlapCircle2D(const AbilitySystemComponent& asc, Vec2 offset, float radius, Engine::LayerMask layerMask,
                          const Engine::SceneObject* relativeTransform = nullptr);

/// These fill the buffer, drop the surplus and answer the count.
int OverlapBox2DNonAlloc(const AbilitySystemComponent& asc, Vec2 offset, Vec2 size, float angle, ColliderBuffer results,
                         Engine::LayerMask layerMask, const Engine::SceneObject* relativeTransform = nullptr);
int OverlapCircle2DNonAlloc(const AbilitySystemComponent& asc, Vec2 offset, float radius, ColliderBuffer results,
                            Engine::LayerMask layerMask, const Engine::SceneObject* relativeTransform = nullptr);
int TimelineAbilityOverlapBox2D(const TimelineAbilitySpec& spec, Vec2 offset, Vec2 size, float angle,
                                Engine::LayerMask layerMask, ColliderBuffer results, EffectCenterType centerType,
                                const Engine::SceneObject* relativeTransform = nullptr);

} // namespace AbilityAreaUtil

/// Catches the components on the objects of at most 32 colliders in an area: once per collider, the owner included.
class CatchAreaBase : public TargetCatcherBase {
public:
    Engine::LayerMask checkLayer = 0;
    Vec2 offset{0};
    EffectCenterType centerType = EffectCenterType::SelfOffset;
    DESCRIBE_FIELDS(checkLayer, offset, centerType)

    using TargetCatcherBase::Init;
    /// This and the longer forms below set a catcher up in code; they leave `centerType` as it is.
    void Init(Handle<AbilitySystemComponent> owner, Engine::LayerMask layers);

    void CatchTargetsNonAlloc(Handle<AbilitySystemComponent> mainTarget, Targets& results) final;

protected:
    /// Without an anchor the offset is a place in the world.
    virtual int Overlap(const AbilitySystemComponent* anchor, AbilityAreaUtil::ColliderBuffer hits) const = 0;
};

class CatchAreaBox2D final : public CatchAreaBase {
public:
    float rotation = 0;
    Vec2 size{0};
    DESCRIBE_DERIVED(CatchAreaBase, rotation, size)

    using CatchAreaBase::Init;
    void Init(Handle<AbilitySystemComponent> owner, Engine::LayerMask layers, Vec2 areaOffset, Vec2 areaSize,
              float degrees);

private:
    int Overlap(const AbilitySystemComponent* anchor, AbilityAreaUtil::ColliderBuffer hits) const override;
};

class CatchAreaCircle2D final : public CatchAreaBase {
public:
    float radius = 0;
    DESCRIBE_DERIVED(CatchAreaBase, radius)

    using CatchAreaBase::Init;
    void Init(Handle<AbilitySystemComponent> owner, Engine::LayerMask layers, Vec2 areaOffset, float areaRadius);

private:
    int Overlap(const AbilitySystemComponent* anchor, AbilityAreaUtil::ColliderBuffer hits) const override;
};

} // namespace GAS::Runtime
