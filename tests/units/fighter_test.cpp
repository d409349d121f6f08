/*
 * Examines single fighters in detail: their numbers, weapons, targets, health bars, animations,
 * combat texts and place in a camp. Bodies come from a pool and return to it on release, so the
 * next fighter made may be the same object with a new life. Many tests rely on this and assert
 * that the address is the same, then check that handles, targets, clips and texts of the earlier
 * life have no effect on the new one.
 */
#include "config/tables.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/units/formation/camp_info.h"
#include "game/units/formation/formation_component.h"
#include "game/units/look/anim_component.h"
#include "game/units/look/blood_component.h"
#include "game/units/look/effect_component.h"
#include "game/units/look/jump_text.h"
#include "game/units/look/spine_component.h"
#include "game/units/move_component.h"
#include "game/units/release/ability_release_component.h"
#include "game/units/target_component.h"
#include "game/units/weapons/weapon_component.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect_container.h"
#include "gas/runtime/timeline/timeline_ability.h"
#include "units/units_fixture.h"

namespace {

using namespace GAS::Runtime;
using enum FightPowerType;

class FighterTest : public UnitsFixture {
public:
    static std::size_t ShownTexts() { return Engine::Scene::Current().FindAll<JumpText>().size(); }
};

TEST_F(FighterTest, NumbersAddUpFromRoleEquipmentExtrasAndTheWeaponInHand)
{
    const auto& tables = Manager::GameTables();
    const auto& role = tables.TBFightRoleInfo["7"];
    FightCharacterDefault& knight = MakeFighter("1", {});
    // The last value cannot be read as a number; it must not keep the other overrides from being
    // applied.
    const cfg::StringMap overrides{{"AttackRange", "1"}, {"AttackRatio", "2"}, {"ASpeed", "not a number"}};
    knight.SetInfo(
        role, {"LianJia", "TieJian"},
        GAS::GFightAttribute{.Attack = 5, .WeaponChuoAttackRatio = 50, .MoveSpeedPct = 100, .BloodIncreasePct = 0.5f},
        &overrides);

    const auto& sword = tables.TBEquipAttributeInfo["TieJian"];
    // The blood bonus is a fraction, whereas the speed bonus is in percent: 0.5 makes health one
    // and a half times as large, and 100 doubles the speed. A role with 100 blood in armour worth
    // 20 has 180.
    EXPECT_EQ(HealthOf(knight), (role.Blood + tables.TBEquipAttributeInfo["LianJia"].Blood) * 1.5f);
    // The sword's attack counts two and a half times, while the role's attack and the flat 5 count
    // once. With 10 for the role and 4 for the sword the sum is 25.
    EXPECT_EQ(knight.Attribute->FAttack.CurrentValue(), role.Attack + 5 + sword.Attack * 2.5f);
    EXPECT_FLOAT_EQ(knight.Attribute->FAttackRangeValue.CurrentValue(), 2 * role.AttackRange + 1);
    EXPECT_FLOAT_EQ(knight.CMove()->Speed, 2 * role.MoveSpeed);

    // Taking off the sword's share brings the total attack speed to 150, which plays the attack at
    // 1.5 times its normal rate.
    knight.Attribute->SetBaseFASpeed(150 - sword.ASpeed);
    const auto attack = knight.CAbilityRelease().GetAbility("A_ChuoPuGong");
    EXPECT_EQ(dynamic_cast<TimelineAbilitySpec&>(*attack->Ability).GetPlaySpeed(), 1.5f);
    EXPECT_EQ(knight.CSpine()->Skeleton->AttachmentOf("weapon_10"), "TieJian");
    EXPECT_EQ(knight.CSpine()->Skeleton->AttachmentOf("weapon_0"), "");
}

TEST_F(FighterTest, ASwitchOfWeaponsExchangesNumbersLookAndAttack)
{
    FightCharacterDefault& rider = MakeFighter("19", {"Nu", "Ma"});
    CWeaponComponent& weapons = rider.CWeapon();
    const Engine::SkeletonAnimation& skeleton = *rider.CSpine()->Skeleton;
    const float shootingAttack = rider.Attribute->FAttack.CurrentValue();

    // The second weapon is not in the equipment passed above, yet the rider has it and shows it
    // once it is in hand.
    weapons.SwitchWeapon(weapons.Weapons[1]);
    // The basic attack belongs to the weapon in hand, so the one for shooting must be gone and not
    // merely joined by another.
    EXPECT_EQ(rider.CAbilityRelease().Releases.Keys(), std::vector<std::string>{"A_HuiKangPuGong"});
    EXPECT_EQ(skeleton.AttachmentOf("weapon_0"), "TieJian");
    EXPECT_EQ(skeleton.AttachmentOf("bow"), "");
    EXPECT_NE(rider.Attribute->FAttack.CurrentValue(), shootingAttack);

    weapons.SwitchWeapon(weapons.Weapons[0]);
    // An exact comparison: a switch there and back must not leave any remainder in the attack
    // value.
    EXPECT_EQ(rider.Attribute->FAttack.CurrentValue(), shootingAttack);
    // The expected error is announced before the call that causes it. A weapon of another fighter
    // is refused and the current one stays in hand.
    ExpectError("切换武器失败");
    weapons.SwitchWeapon(MakeFighter("1", {"MuGun"}).CWeapon().CurWeapon);
    EXPECT_EQ(weapons.CurWeapon, weapons.Weapons[0]);
}

TEST_F(FighterTest, InfantryHoldTheirShieldsWhileTheJavelinIsInHand)
{
    FightCharacterDefault& thrower = MakeFighter("3", {"T_TieTouMao"});
    Step(2);
    // The chance to dodge missiles stands for the raised shield here; it is above 0 with the
    // javelin and falls to 0 with the second weapon.
    EXPECT_GT(thrower.Attribute->FDodgeRemote.CurrentValue(), 0);
    thrower.CWeapon().SwitchWeapon(thrower.CWeapon().Weapons[1]);
    Step(2);
    EXPECT_EQ(thrower.Attribute->FDodgeRemote.CurrentValue(), 0);
}

TEST_F(FighterTest, ATargetIsOneLifeOfAFighterThatMayBeLocked)
{
    FightCharacterDefault& hunter = MakeFighter("1", {"MuGun"}, Player, {5, 0});
    auto& target = hunter.Node().RequireComponent<CTargetComponent>();
    FightCharacterDefault& prey = MakeFighter("104", {"E_TieJian"}, Enemy, {2, 0});
    // Without a valid target the distance is NaN, so callers have to test for that and not for 0.
    EXPECT_TRUE(std::isnan(target.GetTargetDistance()));
    target.AddTarget(&prey);
    // The fighters are 3 apart, and half of the prey's size is taken off: a size of 0.4 would give
    // 2.8.
    EXPECT_EQ(target.GetTargetDistance(), 3 - prey.SizeRange / 2);

    prey.EnableInvincibility();
    EXPECT_TRUE(std::isnan(target.GetTargetDistance()));
    prey.DisableInvincibility();
    // The target was dropped for good when it became invincible. It does not come back by itself
    // and has to be added again.
    EXPECT_EQ(target.GetTarget(), nullptr);

    target.AddTarget(&prey);
    Pool().ReleaseObject(prey.Node());
    EXPECT_FALSE(target.AddTarget(&prey));
    // The new fighter has the prey's old body, so the pointer still matches. The hunter must
    // nevertheless see that the life it aimed at is over.
    ASSERT_EQ(&MakeFighter("1", {"MuGun"}), &prey);
    EXPECT_EQ(target.GetTarget(), nullptr);
}

TEST_F(FighterTest, ACorpseLiesForTwoSecondsWithoutItsBar)
{
    FightCharacterDefault& soldier = MakeFighter("1", {"MuGun"});
    // The body survives in the pool, so a plain reference cannot tell when this life ends; the
    // handle turns false at that moment.
    const LifeHandle<FightCharacterDefault> life(soldier);
    const auto& fill = soldier.BloodRoot->Find("Default/Fill")->RequireComponent<Engine::SpriteRenderer>();
    // The bar of an unhurt fighter is hidden but already has its full width, which serves as the
    // measure for half health.
    const float fullWidth = fill.ShownSize().x;
    EXPECT_FALSE(fill.IsActiveAndEnabled());
    Wound(soldier, HealthOf(soldier) / 2);
    EXPECT_TRUE(fill.IsActiveAndEnabled());
    EXPECT_FLOAT_EQ(fill.ShownSize().x, fullWidth / 2);

    // The soldier is on its way somewhere when it falls, so an unchanged position afterwards shows
    // that death stops the movement.
    soldier.CMove()->SetTarget(MoveSource::Player, {9, 0, 0}, false);
    Step();
    Wound(soldier, 1000);
    // The second blow hits a corpse and must neither restart the wait nor end it early.
    Wound(soldier, 1000);
    const Vec3 fellAt = soldier.GetPosition();
    EXPECT_FALSE(fill.IsActiveAndEnabled());
    RunFor(1.9f);
    ASSERT_TRUE(life);
    EXPECT_TRUE(soldier.IsKilled());
    EXPECT_EQ(soldier.GetPosition(), fellAt);
    // Together with the 1.9 seconds above this makes 2.1, just past the two seconds a corpse
    // stays.
    RunFor(0.2f);
    EXPECT_FALSE(life);
}

TEST_F(FighterTest, ABodyFromThePoolCarriesNothingOfItsEarlierLife)
{
    // Gathers state that one life could hand on to the next, from attributes and effects to tint
    // and child nodes. New state that is kept on a body should be added here as well.
    const auto describe = [](const FightCharacterDefault& fighter) {
        const Engine::SkeletonAnimation& skeleton = *fighter.CSpine()->Skeleton;
        return std::tuple(HealthOf(fighter), fighter.Attribute->FAttack.CurrentValue(),
                          fighter.Attribute->FDodgeRemote.CurrentValue(), fighter.CMove()->Speed,
                          fighter.ASC->GameplayEffectContainer().GameplayEffects().size(), fighter.IsKilled(),
                          fighter.CMove()->IsStopMove, fighter.CMove()->IsAllowOverlap, fighter.IsFollowFormation,
                          fighter.CAbilityRelease().Releases.Keys(), fighter.EquipInfo, fighter.Node().Layer,
                          std::string(skeleton.CurrentClip(2)), std::string(skeleton.AttachmentOf("armor")),
                          skeleton.Tint, fighter.CFormation().BelongFormation(), fighter.Node().Children().size());
    };
    // Made while the veteran's body is not yet in use, so it is a different object to compare
    // with.
    const FightCharacterDefault& fresh = MakeFighter("102", {"E_GongJian"}, Enemy);

    MDefaultCampInfo camp(Player, Game::General::Formation::FormationDirection::Left);
    FightCharacterDefault& veteran = MakeFighter("3", {"T_GangTouMao", "BanJia"});
    // From here on each call leaves a trace that the release has to undo: camp, flags,
    // invincibility, a fading colour, a waiting text and finally death.
    camp.AddOrUpdateCharacter(veteran);
    veteran.IsFollowFormation = false;
    veteran.EnableInvincibility();
    veteran.CEffect().ToColor(Color::Clear, 5);
    veteran.CEffect().FightPopupText("1", Color::Red, 0, 0, 0);
    Step(5);
    Wound(veteran, 1000);
    Step(5);
    Pool().ReleaseObject(veteran.Node());

    ASSERT_EQ(&MakeFighter("102", {"E_GongJian"}, Enemy), &veteran);
    Step(2);
    EXPECT_EQ(describe(veteran), describe(fresh));
    // Longer than a corpse lies, so a timer left from the earlier death would have ended the new
    // life by now.
    RunFor(3);
    EXPECT_TRUE(veteran.IsRunCycle());
    EXPECT_TRUE(camp.BuBingFormation->Childs.empty());
}

TEST_F(FighterTest, AClipOfAnEndedLifeDoesNotClearTheTrackOfTheNext)
{
    using Layer = CAnimComponent::SAnimationLayer;
    FightCharacterDefault& rider = MakeFighter("7", {"MuGun", "Ma"});
    auto& anim = rider.Node().RequireComponent<CAnimComponent>();
    Engine::Object waiter;
    // The coroutine waits for the clip to finish and is still waiting when the rider is released.
    Spawn(waiter, anim.SetPayOneAnimation(Layer::Action, CAnimComponent::SAnimationName::停马));
    Pool().ReleaseObject(rider.Node());

    ASSERT_EQ(&MakeFighter("7", {"MuGun", "Ma"}), &rider);
    anim.SetSkeletonAnimation(Layer::Action, CAnimComponent::SAnimationName::冲刺, true);
    // Long enough for the old wait to run out; its end must not clear the clip that the new life
    // plays on the same track.
    RunFor(3);
    EXPECT_EQ(rider.CSpine()->Skeleton->CurrentClip(static_cast<int>(Layer::Action)), "charge");
}

TEST_F(FighterTest, ABossWithoutHealthOrCooldownHasAnEmptyBarAboveAFullOne)
{
    FightCharacterDefault& king = MakeFighter("108", {}, Enemy);
    const auto& bar = king.BloodRoot->Find("Boss")->RequireComponent<MBloodComponent>();
    // With a cooldown and a greatest health of 0, both bars would divide by zero. The health bar
    // must then be empty and the skill bar full, as for a skill that is ready.
    king.CAbilityRelease().GetAbility(king.RoleInfo->Skills.front())->Ability->Cooldown.Duration = 0;
    king.Attribute->SetBaseFBloodMax(0);
    Wound(king, 1);
    Step();
    EXPECT_EQ(bar.ValueImage->ShownSize().x, 0);
    EXPECT_EQ(bar.SkillValueImage->ShownSize().x, bar.SkillBgImage->ShownSize().x);
}

TEST_F(FighterTest, ACampKeepsInfantryInFrontAndMovesAFighterWithItsArm)
{
    MDefaultCampInfo camp(Enemy, Game::General::Formation::FormationDirection::Right);
    FightCharacterDefault& archer = MakeFighter("2", {"GongJian"});
    FightCharacterDefault& footman = MakeFighter("1", {"MuGun"});
    // The archer joins first and still ends up behind, so the order of joining does not decide the
    // rows.
    camp.AddOrUpdateCharacter(archer);
    camp.AddOrUpdateCharacter(footman);
    // Positions are worked out in the update, so they can only be read after it.
    camp.RootFormation->Update();
    EXPECT_NEAR(archer.CFormation().GetPosition().x - footman.CFormation().GetPosition().x, 0.125f + 0.6f + 0.167f,
                1e-5);
    // Joining the camp changes the side: the node moves to the enemy's layer for that arm, and the
    // player's fighters become the foes.
    EXPECT_EQ(Engine::Layers::NameOf(archer.Node().Layer), "EnemyGongBing");
    EXPECT_EQ(archer.GetAllFoePowerMask(), FightLayers::MaskOf(Player));

    // A change of arm takes the fighter out of the archers' formation at once and puts it at the
    // end of the infantry's.
    archer.SetFightArm(FightArmType::步兵);
    EXPECT_TRUE(camp.GongBingFormation->Childs.empty());
    EXPECT_EQ(camp.BuBingFormation->Childs.back(), archer.CFormation().CurFormation);
}

TEST_F(FighterTest, CombatTextsAreSpreadOverFramesAndThoseOfEndedLivesAreDropped)
{
    FightCharacterDefault& gone = MakeFighter("1", {"MuGun"});
    FightCharacterDefault& hit = MakeFighter("1", {"MuGun"});
    // Ten texts belong to the fighter that is released before the first frame and 35 to the one
    // that stays.
    for (int i = 0; i < 45; ++i)
        (i < 10 ? gone : hit).CEffect().FightPopupText("7", Color::White, 0.05f, 0.1f, 0);
    Pool().ReleaseObject(gone.Node());

    Step();
    // Only 4 appear in the first frame and 3 more in the second, although 35 were requested, which
    // keeps a large clash from creating them all at once.
    EXPECT_EQ(ShownTexts(), 4U);
    Step();
    EXPECT_EQ(ShownTexts(), 7U);
    RunFor(2);
    EXPECT_EQ(ShownTexts(), 0U);
}

} // namespace
