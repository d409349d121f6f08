#include "engine/scene/class_registry.h"
#include "game/units/ai/battle_lines.h"
#include "game/units/ai/fighter_task.h"
#include "gas/game/gas_tools.h"
#include "gas/runtime/abilities/ability_container.h"
#include "gas/runtime/abilities/ability_spec.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect_spec.h"

using GAS::Runtime::AbilityActivateResult;

namespace Game::Character::AI {
namespace Fight {

using AbilityRelease::AbilityReleaseAction;

/// Asks for the abilities that listen to those bits.
class DAIAbilityReleaseAction final : public FighterTask {
public:
    AbilityReleaseAction Action = AbilityReleaseAction::None;
    DESCRIBE_FIELDS(Action)

private:
    TaskStatus Update() override
    {
        CRelease->AddAction(Action);
        return TaskStatus::Success;
    }
};

/// Asks for the basic attack, perhaps first taking a weapon in hand that reaches the target.
class DAIAttackRelease final : public FighterTask {
public:
    enum class DAIAttackReleaseSwitchWeaponEnum {
        不切换武器,                 ///< keep the weapon
        切换可攻击到目标最近的武器, ///< the shortest that reaches
        切换可攻击到目标最远的武器, ///< the longest that reaches
    };
    DESCRIBE_NESTED_ENUM(DAIAttackReleaseSwitchWeaponEnum, 不切换武器, 切换可攻击到目标最近的武器,
                         切换可攻击到目标最远的武器)

    DAIAttackReleaseSwitchWeaponEnum SwitchWeaponEnum{};
    /// The weapons to choose from; all when empty.
    std::vector<WeaponType> WeaponTypes;
    DESCRIBE_FIELDS(SwitchWeaponEnum, WeaponTypes)

private:
    TaskStatus Update() override
    {
        using enum DAIAttackReleaseSwitchWeaponEnum;
        if (CWeapon->Weapons.empty())
            return TaskStatus::Failure;

        if (SwitchWeaponEnum == 切换可攻击到目标最近的武器 || SwitchWeaponEnum == 切换可攻击到目标最远的武器) {
            const float distance = CTarget->GetTargetDistance();
            const auto serves = [&](const Equips::WeaponBase& weapon) {
                const bool isListed = WeaponTypes.empty() || std::ranges::count(WeaponTypes, weapon.Type()) > 0;
                return isListed && weapon.GetFAttackRange() > distance;
            };
            const WeaponRef weapon =
                FindWeapon(SwitchWeaponEnum == 切换可攻击到目标最近的武器 ? Reach::Shortest : Reach::Longest, serves);
            if (!weapon)
                return TaskStatus::Failure;
            CWeapon->SwitchWeapon(weapon);
        }
        CRelease->AddAction(AbilityReleaseAction::AIAttack);
        return TaskStatus::Success;
    }
};

class DAIIsEnemyEnteredSpecifiedRange final : public FighterTask {
public:
    float Range = 0;
    DESCRIBE_FIELDS(Range)

private:
    TaskStatus Update() override
    {
        return SuccessIf(BattleLines::IsAnyWithin(Fight->GetFoePower(), Fight->GetPosition(), Range));
    }
};

class DAIIsTargetEnteredSpecifiedRange final : public FighterTask {
public:
    float Range = 0;
    DESCRIBE_FIELDS(Range)

private:
    TaskStatus Update() override { return SuccessIf(CTarget->GetTargetDistance() < Range); }
};

/// Whether the fighter carries any of the tags.
class DAIIsTags final : public FighterTask {
public:
    std::vector<GAS::Runtime::GameplayTag> AttackTags;
    DESCRIBE_FIELDS(AttackTags)

private:
    TaskStatus Update() override { return SuccessIf(Fight->ASC && Fight->ASC->HasAnyTags(AttackTags)); }
};

namespace Skill {

/// The abilities that a tree can name.
enum class GSkillEnum { A_ChuoPuGong, A_GongJianPuGong, A_HuiKangPuGong, A_NuJianPuGong, AS_QiBing_ChongFeng };
DESCRIBE_ENUM(GSkillEnum, A_ChuoPuGong, A_GongJianPuGong, A_HuiKangPuGong, A_NuJianPuGong, AS_QiBing_ChongFeng)

/// A leaf that concerns one ability.
class SkillTask : public FighterTask {
public:
    GSkillEnum Skill{};
    DESCRIBE_FIELDS(Skill)

protected:
    void Awake() override { _name = Engine::EnumName(Skill); }

    std::string _name;
};

/// Whether the ability could be activated now.
class DAIIsSkillRelease2 final : public SkillTask {
    TaskStatus Update() override
    {
        const auto* spec = Fight->ASC->AbilityContainer().AbilitySpecs().Find(_name);
        return SuccessIf(spec && (*spec)->CanActivate() == AbilityActivateResult::Success);
    }
};

/// Releases the ability at once, if its rules allow it.
class DAISkillRelease final : public SkillTask {
public:
    /// Runs on instead of failing while the ability is active already.
    bool IsWaitActiveSuccess = false;
    DESCRIBE_DERIVED(SkillTask, IsWaitActiveSuccess)

private:
    void Start() override { _release = CRelease->GetAbility(_name); }

    TaskStatus Update() override
    {
        if (!_release)
            return TaskStatus::Failure;
        const AbilityActivateResult readiness = _release->Ability->CanActivate();
        if (readiness == AbilityActivateResult::FailHasActivated && IsWaitActiveSuccess)
            return TaskStatus::Running;
        return SuccessIf(readiness == AbilityActivateResult::Success && _release->Release());
    }

    std::shared_ptr<AbilityRelease::Release::AbilityReleaseBase> _release;
};

} // namespace Skill

namespace Effect {

/// Keeps an effect on the fighter for exactly as long as it runs.
class DAIAddGcEffect final : public FighterTask {
public:
    GAS::GEffectEnum EffectType{};
    DESCRIBE_FIELDS(EffectType)

private:
    void Start() override
    {
        EffectSpec = Fight->ASC->ApplyGameplayEffectToSelf(::Tools::GasTools::GetGameplayEffect(EffectType));
    }

    TaskStatus Update() override { return TaskStatus::Running; }

    void End() override
    {
        if (const auto spec = std::exchange(EffectSpec, nullptr))
            spec->RemoveSelf();
    }

    GAS::Runtime::EffectSpecRef EffectSpec;
};

} // namespace Effect
} // namespace Fight

void RegisterFightTasks()
{
    using namespace Fight;
    Engine::ClassRegistry::Register<DAIAbilityReleaseAction, DAIAttackRelease, DAIIsEnemyEnteredSpecifiedRange,
                                    DAIIsTargetEnteredSpecifiedRange, DAIIsTags, Skill::DAIIsSkillRelease2,
                                    Skill::DAISkillRelease, Effect::DAIAddGcEffect>();
}

} // namespace Game::Character::AI
