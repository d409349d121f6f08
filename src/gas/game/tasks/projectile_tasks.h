#pragma once

#include "gas/game/tasks/task_support.h"

namespace GAS::TaskSupport {

/// Base of the tasks that send a missile on an arc after the owner's target. It lands even when the ability has ended.
class ArcShotTask : public Runtime::InstantAbilityTask {
public:
    int Damage = 100;
    /// Of the arc's control point, above the middle of the chord.
    float Height = 2;
    float Speed = 10;
    Vec3 StartOffset{0};
    Vec3 EndOffset{0};
    /// Whether an offset is mirrored when the owner, or the target, faces left.
    bool ApplyStartOffsetDirection = false;
    bool ApplyEndOffsetDirection = false;
    bool IsLimitAttackRange = true;
    DESCRIBE_FIELDS(Damage, Height, Speed, StartOffset, EndOffset, ApplyStartOffsetDirection, ApplyEndOffsetDirection,
                    IsLimitAttackRange)

protected:
    void Shoot(BulletTypes::Types missile, const Fighter& target) const;
};

} // namespace GAS::TaskSupport

/// An arrow or a bolt.
class IT_BowsArrowSpec final : public GAS::TaskSupport::ArcShotTask {
public:
    BulletTypes::Types Resource = BulletTypes::Types::弓箭子弹;
    DESCRIBE_DERIVED(ArcShotTask, Resource)

    void OnExecute() override;
};

/// A javelin (TouMao) of the kind that the owner carries. It is thrown even when the target has left the range.
class IT_TouMaoSpec final : public GAS::TaskSupport::ArcShotTask {
public:
    void OnExecute() override;
};

/// A sphere of light that homes on the owner's target and bursts there.
class IT_MoveTargetThenExplosion final : public GAS::TaskSupport::AreaBlowTask {
public:
    static constexpr float ArriveThreshold = 0.001f;

    int SpeedIndex = 0;
    Vec3 StartOffset{0};
    Vec3 EndOffset{0};
    BulletTypes::Types LightSphereRes{};
    EffectTypes::Types LightSphereExplosionRes{};
    DESCRIBE_DERIVED(AreaBlowTask, SpeedIndex, StartOffset, EndOffset, LightSphereRes, LightSphereExplosionRes)

    void OnExecute() override;

private:
    bool TryLaunch() const;
};
