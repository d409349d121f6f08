#include "engine/scene/class_registry.h"
#include "game/units/ai/fighter_task.h"
#include "gas/game/attribute_sets.h"

namespace Game::Character::AI {
namespace Weapon {

/// Always holds.
class DAIHandWeaponTypeComparison final : public Engine::BehaviorTask {};

/// Takes the weapon of the longest range in hand.
class DAISwitchAttackFarWeapon final : public WeaponChoosingTask {
    TaskStatus Update() override
    {
        const WeaponRef weapon = Choose(WeaponChoice::最远的武器);
        if (weapon)
            CWeapon->SwitchWeapon(weapon);
        return SuccessIf(weapon != nullptr);
    }
};

/// Takes the shortest weapon that reaches the target in hand, or else the one that `WeaponSwitch` names.
class DAISwitchToWeaponThatCanAttackTarget final : public WeaponChoosingTask {
public:
    using DefaultWeaponEnum = WeaponChoice;

    DefaultWeaponEnum WeaponSwitch = WeaponChoice::默认武器;
    DESCRIBE_FIELDS(WeaponSwitch)

private:
    TaskStatus Update() override
    {
        const float distance = CTarget->GetTargetDistance();
        WeaponRef best =
            FindWeapon(Reach::Shortest, [=](const auto& weapon) { return distance < weapon.GetFAttackRange(); });
        if (!best)
            best = Choose(WeaponSwitch);
        if (best)
            CWeapon->SwitchWeapon(best);
        return SuccessIf(best != nullptr);
    }
};

/// Whether the fighter reaches its target, with bare hands or with any of its weapons.
class DAIWeaponCanAttackTarget final : public FighterTask {
    TaskStatus Update() override
    {
        const float distance = CTarget->GetTargetDistance();
        const auto reaches = [=](const WeaponRef& weapon) { return distance < weapon->GetFAttackRange(); };
        return SuccessIf(distance < Fight->Attribute->FSelfAttackRange.CurrentValue() ||
                         std::ranges::any_of(CWeapon->Weapons, reaches));
    }
};

} // namespace Weapon

void RegisterWeaponTasks()
{
    using namespace Weapon;
    Engine::ClassRegistry::Register<DAIHandWeaponTypeComparison, DAISwitchAttackFarWeapon,
                                    DAISwitchToWeaponThatCanAttackTarget, DAIWeaponCanAttackTarget>();
}

} // namespace Game::Character::AI
