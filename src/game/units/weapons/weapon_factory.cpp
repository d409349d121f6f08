/*
 * Builds weapons from class templates that take the weapon type and the basic attack as
 * parameters, so a plain weapon needs no more than an alias. Create picks the class by the row's
 * key. WeaponBase drives the result through its virtual methods: IsDress filters the pictures
 * while dressing, and BasicAttack names the ability that is granted on start and removed at the
 * end.
 */
#include "game/units/fight_character_default.h"
#include "game/units/weapons/weapon_base.h"
#include "gas/game/ability_lib.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/ability_system_component.h"

using namespace GAS::Runtime;

namespace Game::Character::Equips {
namespace {

/// A melee item names a picture for both grips; a weapon shows only the one that it uses.
constexpr std::string_view SlashGrip = "weapon_0";
constexpr std::string_view PokeGrip = "weapon_10";

// Attack is an accessor function such as GAbilityLib::A_ChuoPuGong, not an ability itself, because
// an AbilityInfo holds strings that are built at run time.
template <WeaponType Kind, auto Attack>
class Weapon : public WeaponBase {
public:
    using WeaponBase::WeaponBase;

    WeaponType Type() const final { return Kind; }

private:
    // The view points into the accessor's static object, so it stays valid after the weapon is
    // gone.
    std::string_view BasicAttack() const final { return Attack().Name; }
};

template <WeaponType Kind, auto Attack>
class Slashing final : public Weapon<Kind, Attack> {
public:
    using Weapon<Kind, Attack>::Weapon;

    // Slots other than the two grips pass as well, so equipment can also dress further parts.
    bool IsDress(std::string_view key) const override { return key != PokeGrip; }
};

template <WeaponType Kind, auto Attack>
class Poking final : public Weapon<Kind, Attack> {
public:
    Poking(FightCharacterDefault& fight, const cfg::Bean::WeaponSpec& spec, const cfg::StringMap* extra)
        : Weapon<Kind, Attack>(fight, spec, extra)
    {
        // The base constructor has to run first, since it sets the ratio that the bonus adds to.
        // The bonus is read here once, so a later change of the attribute does not reach this
        // weapon. The call needs "this->" because the base class depends on the template
        // parameters.
        this->AddPokeBonus();
    }

    bool IsDress(std::string_view key) const override { return key != SlashGrip; }
};

// FanWei is an area attack, MengGuQiBing a Mongol rider.
using SlashWeapon = Slashing<WeaponType::挥砍, GAbilityLib::A_HuiKangPuGong>;
using FanWeiSlashWeapon = Slashing<WeaponType::范围挥砍, GAbilityLib::A_FanWeiPuGong2>;
using PokeWeapon = Poking<WeaponType::戳, GAbilityLib::A_ChuoPuGong>;
using FanWeiPokeWeapon = Poking<WeaponType::范围戳, GAbilityLib::A_FanWeiPuGong>;
using BowsWeapon = Weapon<WeaponType::弓箭, GAbilityLib::A_GongJianPuGong>;
using CrossbowWeapon = Weapon<WeaponType::弩箭, GAbilityLib::A_NuJianPuGong>;
using MengGuQiBingBowsWeapon = Weapon<WeaponType::蒙古骑兵弓箭普攻, GAbilityLib::A_MengGuQiBingGongJianPuGong>;
using MengGuQiBingCrossWeapon = Weapon<WeaponType::蒙古骑兵弩箭普攻, GAbilityLib::A_MengGuQiBingNuJianPuGong>;

/// The javelin (TouMao), which leaves the other hand free for the shield.
class TouMaoWeapon final : public Weapon<WeaponType::投矛, GAbilityLib::A_BuBing_TouMao> {
public:
    using Weapon::Weapon;

    // Shows the same grip as a poking weapon, but gets no poke bonus, as it derives from Weapon
    // directly.
    bool IsDress(std::string_view key) const override { return key != SlashGrip; }

    void OnStart() override
    {
        Weapon::OnStart();
        Fight.ASC->AddFixedTag(GTagLib::Fight_行为_持盾());
    }

    void OnEnd() override
    {
        Weapon::OnEnd();
        // A killed fighter's tag is left alone, while the lent effects and the ability have been
        // taken back above in either case.
        if (!Fight.IsKilled())
            Fight.ASC->RemoveFixedTag(GTagLib::Fight_行为_持盾());
    }
};

} // namespace

std::shared_ptr<WeaponBase> WeaponFactory::Create(FightCharacterDefault& fight, const cfg::Bean::WeaponSpec& spec,
                                                  const cfg::StringMap* extra)
{
    // The row's key is matched with the enumerators' names, which makes those names part of the
    // data: the key 戳 gives a PokeWeapon, and renaming the enumerator would cut off the rows that
    // use it.
    switch (Engine::ParseEnum<WeaponType>(spec.Key)) {
    case WeaponType::挥砍:
        return std::make_shared<SlashWeapon>(fight, spec, extra);
    case WeaponType::范围挥砍:
        return std::make_shared<FanWeiSlashWeapon>(fight, spec, extra);
    case WeaponType::戳:
        return std::make_shared<PokeWeapon>(fight, spec, extra);
    case WeaponType::范围戳:
        return std::make_shared<FanWeiPokeWeapon>(fight, spec, extra);
    case WeaponType::弓箭:
        return std::make_shared<BowsWeapon>(fight, spec, extra);
    case WeaponType::弩箭:
        return std::make_shared<CrossbowWeapon>(fight, spec, extra);
    case WeaponType::蒙古骑兵弓箭普攻:
        return std::make_shared<MengGuQiBingBowsWeapon>(fight, spec, extra);
    case WeaponType::蒙古骑兵弩箭普攻:
        return std::make_shared<MengGuQiBingCrossWeapon>(fight, spec, extra);
    case WeaponType::投矛:
        return std::make_shared<TouMaoWeapon>(fight, spec, extra);
    }
    // A WeaponType that has no case above ends up here too.
    throw Engine::ArgumentError("'" + spec.Key + "' is no weapon type");
}

} // namespace Game::Character::Equips
