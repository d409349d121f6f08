#pragma once

#include "engine/behavior/behavior_task.h"
#include "game/units/fight_character_default.h"
#include "game/units/formation/formation_component.h"
#include "game/units/move_component.h"
#include "game/units/release/ability_release_component.h"
#include "game/units/target_component.h"
#include "game/units/weapons/weapon_component.h"

/// The leaves of the fighters' behaviour trees. They only decide: the components beside them move, aim and strike.
namespace Game::Character::AI {

using Engine::TaskStatus;

/// A leaf that works on a fighter. On an object that lacks one of a fighter's components it does nothing and fails.
class FighterTask : public Engine::BehaviorTask {
protected:
    using WeaponRef = std::shared_ptr<Equips::WeaponBase>;

    virtual void Awake() {}
    virtual void Start() {}
    virtual TaskStatus Update() { return TaskStatus::Success; }
    virtual void End() {}

    Engine::LayerMask FoeMask(const std::vector<FightMaskType>& kinds) const;
    /// Walks there by a searched route.
    void MoveTo(Vec3 point) const { CMove->SetTarget(MoveSource::Player, point, true); }
    void Face(bool isRight) const;

    enum class Reach { Shortest, Longest };

    /// Of the weapons that `accepts`, the first with the shortest or the longest range; null without one.
    template <class Filter>
    WeaponRef FindWeapon(Reach reach, Filter accepts) const
    {
        const WeaponRef* best = nullptr;
        const float sign = reach == Reach::Longest ? 1 : -1;
        for (const WeaponRef& weapon : CWeapon->Weapons) {
            if (accepts(*weapon) && (!best || sign * weapon->GetFAttackRange() > sign * (*best)->GetFAttackRange()))
                best = &weapon;
        }
        return best ? *best : nullptr;
    }

    // The tree is a component of the same object, so these outlast it.
    FightCharacterDefault* Fight = nullptr;
    CTargetComponent* CTarget = nullptr;
    CWeaponComponent* CWeapon = nullptr;
    CMoveComponent* CMove = nullptr;
    CFormationComponent* CFormation = nullptr;
    CAbilityReleaseComponent* CRelease = nullptr;

private:
    void OnAwake() final;
    void OnStart() final;
    TaskStatus OnUpdate() final { return _isWhole ? Update() : TaskStatus::Failure; }
    void OnEnd() final;

    bool _isWhole = false;
};

/// Which of a fighter's weapons a task means.
enum class WeaponChoice {
    默认武器,   ///< the first
    最近的武器, ///< that of the shortest range
    最远的武器, ///< that of the longest range
};
DESCRIBE_ENUM(WeaponChoice, 默认武器, 最近的武器, 最远的武器)

/// A leaf that chooses among the fighter's weapons.
class WeaponChoosingTask : public FighterTask {
protected:
    /// Null without weapons.
    WeaponRef Choose(WeaponChoice choice) const;
};

void RegisterCommonTasks();
void RegisterFightTasks();
void RegisterFormationTasks();
void RegisterLockTasks();
void RegisterMoveTasks();
void RegisterWeaponTasks();

} // namespace Game::Character::AI
