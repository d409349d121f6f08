/*
 * Launches missiles at the owner's target. The arc shots copy all they need into two callbacks:
 * one places the missile along the arc while the flight lasts, the other puts it back and strikes.
 * The light sphere flies by a SphereFlight instead, called each frame, which steps towards the
 * target and lands an area blow on arrival. A sphere that cannot be launched cancels its ability,
 * while an arc shot without a target only logs.
 */
#include "gas/game/tasks/projectile_tasks.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "foundation/tools/scene_object_tools.h"
#include "game/mode/game_mode_default.h"
#include "game/units/fight_character_default.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/abilities/ability_spec.h"
#include "gas/runtime/ability_system_component.h"

using namespace GAS::TaskSupport;

namespace {

BulletTypes::Types JavelinOf(const FightCharacterDefault& thrower)
{
    // Iron comes before steel when both are carried, and a thrower with neither throws wood.
    const auto carries = [&](std::string_view key) { return std::ranges::count(thrower.EquipInfo, key) > 0; };
    if (carries("T_TieTouMao"))
        return BulletTypes::Types::投矛_铁;
    return carries("T_GangTouMao") ? BulletTypes::Types::投矛_钢 : BulletTypes::Types::投矛_木;
}

/// One sphere in the air; called every frame until it answers true.
struct SphereFlight {
    Lifetime Game;
    Fighter Caster;
    Fighter Target;
    float Speed;
    Vec3 EndOffset;
    EffectTypes::Types Explosion;
    std::function<AreaBlow()> ReadBlow;

    bool operator()(SceneObject& sphere) const
    {
        if (!Game)
            return true;
        // A target that has gone back to its pool is let go, killed or not: its body may come back as another fighter.
        if (IsPresent(Caster) && IsPresent(Target)) {
            const Vec3 position = sphere.Position();
            // The offset is taken off before asking for the hit point and added again after, so
            // the sphere flies a path shifted by EndOffset as a whole.
            const Vec3 aim = Target->GetHitPoint(position - EndOffset) + EndOffset;
            if (glm::distance(position, aim) > IT_MoveTargetThenExplosion::ArriveThreshold) {
                // At speed 10 and a frame of 0.02 seconds the step is 0.2; with less than that
                // left, the result is the aim itself, which the exact comparison below relies on.
                const Vec3 next = Engine::MoveTowards(position, aim, Speed * Engine::Time::Delta());
                sphere.SetPosition(next);
                PointAlong(sphere, aim - position);
                // It bursts in the frame it arrives, not in the next: a walking target would be a little further on.
                if (next != aim)
                    return false;
            }
            TakeEffect(Explosion, sphere.Position(), 0.1f);
            ReadBlow().Land(Caster, sphere.Position());
        }
        // If either fighter is gone, the sphere is put back without a burst or a blow.
        PutBack(sphere);
        return true;
    }
};

} // namespace

void ArcShotTask::Shoot(BulletTypes::Types missile, const Fighter& target) const
{
    const Fighter shooter = FighterOf(*this);
    const Vec3 origin = shooter->GetPosition();
    const Vec3 start = origin + (ApplyStartOffsetDirection ? FacingOffset(*shooter, StartOffset) : StartOffset);
    const LifeHandle<SceneObject> projectile = TakeBullet(missile, start);
    if (!projectile)
        return;

    // The members are copied by name, as a bare use would capture the task's pointer, and the task
    // may be gone during the flight. The target's hit point is read anew at each step, so the end
    // of the arc follows it.
    const auto place = [=, height = Height, endOffset = EndOffset, mirrorsEnd = ApplyEndOffsetDirection](float t) {
        if (!projectile || !IsPresent(target))
            return;
        const Vec3 end = target->GetHitPoint(origin) + (mirrorsEnd ? FacingOffset(*target, endOffset) : endOffset);
        PlaceOnArc(*projectile, start, end, height, t);
    };
    const auto land = [=, damage = static_cast<float>(Damage)] {
        PutBack(projectile);
        Strike(shooter, target, damage, std::array{Runtime::GTagLib::Fight_攻击类型_远程攻击()});
    };

    // A pooled missile still points the way its last flight ended.
    place(0);
    // The time is settled at launch: 12 units at speed 10 take 1.2 seconds, even if the target
    // moves meanwhile. The lower bound on the speed prevents a division by zero.
    const float distance = glm::distance(Vec2(start), Vec2(target->GetHitPoint(origin)));
    StartFlight(distance / std::max(Speed, 0.01f), place).OnComplete(land);
}

void IT_BowsArrowSpec::OnExecute()
{
    FightCharacterBase* target = TargetOf(*this);
    if (!target)
        Log::Info("[IT_BowsArrowSpec][OnExecute] 没有目标无法射击");
    else if (!IsLimitAttackRange || IsInAttackRange(*this))
        Shoot(Resource, target);
}

void IT_TouMaoSpec::OnExecute()
{
    if (FightCharacterBase* target = TargetOf(*this))
        Shoot(JavelinOf(Owner().Node().RequireComponent<FightCharacterDefault>()), target);
    else
        Log::Info("[IT_TouMaoSpec][OnExecute] 没有目标无法射击");
}

void IT_MoveTargetThenExplosion::OnExecute()
{
    if (!TryLaunch())
        Spec().TryCancelAbility();
}

bool IT_MoveTargetThenExplosion::TryLaunch() const
{
    FightCharacterBase* caster = FighterOf(*this);
    if (!caster) {
        Log::Error("[IT_MoveTargetThenExplosion] 技能持有者没有战斗组件");
        return false;
    }
    FightCharacterBase* target = TargetOf(*this);
    if (!target) {
        Log::Info("[IT_MoveTargetThenExplosion][OnExecute] 没有目标无法攻击");
        return false;
    }
    const float speed = ValuesOf(*this).at(SpeedIndex);
    // Written this way round, the test refuses NaN as well as zero and negative speeds, with which
    // the sphere could not close in on its target.
    if (!(speed > 0)) {
        Log::Error("[IT_MoveTargetThenExplosion] 移动速度配置错误");
        return false;
    }

    const SphereFlight flight{GameModeDefault::Running().CurrentLife(),
                              caster,
                              target,
                              speed,
                              EndOffset,
                              LightSphereExplosionRes,
                              BlowReader()};
    SceneObject* sphere = TakeBullet(LightSphereRes, caster->GetPosition() + FacingOffset(*caster, StartOffset), 0.05f);
    if (!sphere) {
        Log::Error("[IT_MoveTargetThenExplosion] 未能获取光球资源");
        return false;
    }
    Tools::SceneObjectTools::OnUpdateEvent(*sphere, flight);
    return true;
}
