#include "engine/scene/class_registry.h"
#include "game/mode/game_mode_default.h"
#include "game/units/ai/fighter_task.h"
#include "gas/game/attribute_sets.h"

namespace Game::Character::AI {
namespace {

/// A leaf that walks toward the target until that is in range.
class ApproachTask : public WeaponChoosingTask {
public:
    bool OptimumRange = false;
    float OptimumRangeRatio = 0.8f;
    DESCRIBE_FIELDS(OptimumRange, OptimumRangeRatio)

protected:
    void Start() override
    {
        _isMoving = false;
        _lastTargetPosition = Vec3(0);
    }

    void End() override
    {
        if (std::exchange(_isMoving, false))
            CMove->StopMove();
    }

    /// With `keepsRoute`, a target that has not gone far from where the route leads gets no new one.
    TaskStatus Approach(float range, bool keepsRoute)
    {
        const float wanted = OptimumRange ? range * OptimumRangeRatio : range;
        const Vec3 hitPoint = CTarget->GetTargetHitPoint();
        if (glm::distance(Fight->GetPosition(), hitPoint) <= std::max(range, wanted))
            return TaskStatus::Success;
        if (!keepsRoute || glm::distance(hitPoint, _lastTargetPosition) > wanted / 1.2f) {
            _lastTargetPosition = hitPoint;
            _isMoving = true;
            MoveTo(hitPoint);
        }
        return TaskStatus::Running;
    }

    bool _isMoving = false;

private:
    Vec3 _lastTargetPosition{0};
};

/// A leaf that sets off when it starts and succeeds on arrival. Ending it early does not stop the walk.
class ErrandTask : public FighterTask {
    TaskStatus Update() override { return CMove->HasReachedTarget() ? TaskStatus::Success : TaskStatus::Running; }
};

} // namespace

namespace Fight {

/// Closes in until one of its weapons reaches the target; fails when it is stuck.
class DAIMoveToTargetWeapon final : public ApproachTask {
public:
    using MoveUseWeaponEnum = WeaponChoice;

    MoveUseWeaponEnum WeaponType = WeaponChoice::默认武器;
    bool IsSwitchWeapon = false;
    /// Seconds without progress that count as being stuck.
    float LastMoveTimeExceed = 0.5f;
    DESCRIBE_DERIVED(ApproachTask, WeaponType, IsSwitchWeapon, LastMoveTimeExceed)

private:
    TaskStatus Update() override
    {
        // Until the route has come, the time without progress is only how long it stood before.
        const bool isStuck = _isMoving && !CMove->IsWayfinding && CMove->LastMoveTime() > LastMoveTimeExceed;
        if (isStuck || !CTarget->GetTarget())
            return TaskStatus::Failure;

        const WeaponRef weapon = Choose(WeaponType);
        const float range = weapon ? weapon->GetFAttackRange() : Fight->Attribute->FAttackRangeValue.CurrentValue();
        if (weapon && IsSwitchWeapon)
            CWeapon->SwitchWeapon(weapon);
        return Approach(range, CMove->Source != MoveSource::Null);
    }
};

} // namespace Fight

namespace Common {

/// Closes in to `Range`, or with `UseRange` to its attack range, and never gives up.
class DAIMoveToTarget final : public ApproachTask {
public:
    float Range = 1;
    bool UseRange = false;
    DESCRIBE_DERIVED(ApproachTask, Range, UseRange)

private:
    TaskStatus Update() override
    {
        if (!CTarget->GetTarget())
            return TaskStatus::Failure;
        return Approach(UseRange && Fight->Attribute ? Fight->Attribute->FAttackRangeValue.CurrentValue() : Range,
                        true);
    }
};

/// Falls straight back to just outside the wall (ChengQiang).
class DAIMoveToChengQiangAhead final : public ErrandTask {
    void Start() override { MoveTo(Fight->Mode().GetChengQiangOutsidePoint(Fight->GetPosition())); }
};

/// Goes to some place before the gate.
class DAIMoveToChengQiangAheadRandom final : public ErrandTask {
    void Start() override { MoveTo(Fight->Mode().GetChengQiangOutsideRandomPoint()); }
};

} // namespace Common

void RegisterMoveTasks()
{
    Engine::ClassRegistry::Register<Fight::DAIMoveToTargetWeapon, Common::DAIMoveToTarget,
                                    Common::DAIMoveToChengQiangAhead, Common::DAIMoveToChengQiangAheadRandom>();
}

} // namespace Game::Character::AI
