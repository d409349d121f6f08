/*
 * Runs behaviour tree tasks, abilities and item drops in a started game and judges them by what
 * they leave behind: a target, the weapon in hand, a tag, a position or the stock. Several tests
 * place fighters, give one a small tree through RunTree and step the game until the task has
 * acted. Others call abilities or deal damage directly, to see how a fighter reacts.
 */
#include "engine/behavior/behavior_tree.h"
#include "game/units/ai_component.h"
#include "game/units/move_component.h"
#include "game/units/release/ability_release_component.h"
#include "game/units/target_component.h"
#include "game/units/weapons/weapon_component.h"
#include "gas/game/fight_utility.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/abilities/ability_spec.h"
#include "gas/runtime/ability_system_component.h"
#include "units/battle_fixture.h"

namespace {

using enum FightPowerType;

class TreeTasksTest : public BattleFixture {
public:
    // The wall and the mode that the tests use come from the started game, so this has to run
    // before the test body.
    TreeTasksTest() { StartGame(); }

    // Reads the target from the component that the abilities share with the tree, so it shows a
    // choice made by either.
    static FightCharacterBase* TargetOf(const FightCharacterDefault& fighter)
    {
        return fighter.CAbilityRelease().CTarget().GetTarget();
    }
};

TEST_F(TreeTasksTest, ConditionsAnswerForTheFightersOwnSide)
{
    FightCharacterDefault& thrower = MakeFighter("3", {"T_TieTouMao"}, Player, {10, 3});
    // Exactly 2 units away at the same height, which lets the cases below sit right at the limits.
    thrower.CAbilityRelease().CTarget().AddTarget(&PlaceEnemy("102", {12, 3}));
    Step();

    // At a distance of 2, DAIIsEnemyEnteredSpecifiedRange fails for a range of 2 and holds for
    // 2.01, while DAIIsTargetEnteredSpecifiedRange already holds for 2. In the comparison of x, 2
    // is less than 2.5, so IsLess holds and IsGreater does not.
    const std::pair<std::string, bool> cases[] = {
        {"DAIWeaponCanAttackTarget", true},
        {"DAIIsLockedTarget: {MaskTypes: [GongBing]}", true},
        {"DAIIsLockedTarget: {MaskTypes: [BuBing, Boss]}", false},
        {"DAIIsEnemyEnteredSpecifiedRange: {Range: 2.01}", true},
        {"DAIIsEnemyEnteredSpecifiedRange: {Range: 2}", false},
        {"DAIIsTargetEnteredSpecifiedRange: {Range: 2}", true},
        {"DAIIsTags: {AttackTags: [Kill, Fight.行为]}", true},
        {"DAIIsNoDesignatedTroopExists: {TargetMaskTypes: [BuBing]}", true},
        {"DAIIsNoDesignatedTroopExists: {TargetMaskTypes: [BuBing], CheckAllies: true}", false},
        {"DAIIsNoDesignatedTroopExists: {TargetMaskTypes: [Boss], CheckFoe: false}", false},
        {"DAIPowerXDistanceComparison: {Power2: Enemy, IsLess: true, Lenght: 2.5}", true},
        {"DAIPowerXDistanceComparison: {Power2: Enemy, IsGreater: true, Lenght: 2.5}", false},
        {"DAIIsFollowFormation: {Not: true}", true},
        {"DAIIsModeTags: {Tigs: 射手游击}", false},
        {"DAIIsSkillRelease2: {Skill: AS_QiBing_ChongFeng}", false},
        {"DAIMoveToTarget: {Range: 3}", true},
        {"DAIAttackRelease: {SwitchWeaponEnum: 切换可攻击到目标最远的武器, WeaponTypes: [戳]}", false},
    };
    for (const auto& [task, holds] : cases) {
        // A sequence goes on only after a success, so the effect is applied, and its tag appears,
        // just when the task in front of it holds.
        RunTree(thrower, "{Sequence: [" + task + ", DAIAddGcEffect: {EffectType: GE_角色重叠}]}");
        Step();
        EXPECT_EQ(thrower.ASC->HasTag(GAS::Runtime::GTagLib::Fight_允许重叠()), holds) << task;
        // Ends this tree before the next case. A tag left over from a case that held would spoil a
        // following one that expects false.
        thrower.FightAIDisable();
    }
}

TEST_F(TreeTasksTest, PriorityGoesBeforeDistance)
{
    FightCharacterDefault& soldier = MakeFighter("1", {"MuGun"}, Player, {10, 3});
    FightCharacterDefault& boss = PlaceEnemy("401", {20, 3});
    PlaceEnemy("101", {13, 3});
    FightCharacterDefault& nearest = PlaceEnemy("101", {10, 5});

    // The boss is 10 away and the goblins 3 and 2. Boss stands first in the list, so it wins in
    // spite of the distance; once it is dead, distance decides between the two goblins.
    RunTree(soldier, "{DAIPriorityLocked: {MaskTypes: [Boss, BuBing]}}");
    Step(2);
    EXPECT_EQ(TargetOf(soldier), &boss);
    Wound(boss, 1e6);
    Step(2);
    EXPECT_EQ(TargetOf(soldier), &nearest);
}

TEST_F(TreeTasksTest, TheShortestWeaponThatReachesIsTaken)
{
    FightCharacterDefault& thrower = MakeFighter("3", {"T_TieTouMao"}, Player, {10, 3});
    FightCharacterDefault& goblin = PlaceEnemy("101", {10.4f, 3});
    thrower.CAbilityRelease().CTarget().AddTarget(&goblin);
    RunTree(thrower, "{DAISwitchToWeaponThatCanAttackTarget: {WeaponSwitch: 最近的武器}}");

    using enum Game::WeaponType;
    // The distances are 0.4, 2 and 9. Up close 戳 is taken although 投矛 is carried too, and at 2 it
    // gives way to 投矛. The last case starts with 投矛 in hand, so finding 戳 there proves a switch
    // back and not a weapon that was merely kept.
    for (const auto& [x, weapon] : {std::pair(10.4f, 戳), {12.0f, 投矛}, {19.0f, 戳}}) {
        goblin.SetPosition({x, 3, 0});
        Step();
        EXPECT_EQ(thrower.CWeapon().CurWeapon->Type(), weapon) << x;
    }

    // The goblin is still 9 away, where the other task chose 戳; this one takes the far weapon all
    // the same.
    RunTree(thrower, "DAISwitchAttackFarWeapon");
    Step();
    EXPECT_EQ(thrower.CWeapon().CurWeapon->Type(), 投矛);
}

TEST_F(TreeTasksTest, TimeSpentStandingDoesNotCountAsBeingStuck)
{
    FightCharacterDefault& soldier = MakeFighter("1", {"MuGun"}, Player, {10, 3});
    soldier.CAbilityRelease().CTarget().AddTarget(&PlaceEnemy("101", {14, 3}));
    // A second of standing with a target but no tree. If it counted as being stuck, the move would
    // be given up before it began.
    RunFor(1);
    RunTree(soldier, "{Sequence: [Try: [DAIMoveToTargetWeapon], Hold]}");

    // A second tick before the route has come.
    auto& tree = *soldier.CAi().Bt;
    // Ticking the tree by hand leaves the rest of the game where it is, so the search for a route
    // is still pending at the second tick. The task must wait for it and not give up.
    tree.OnFrame();
    tree.OnFrame();
    ASSERT_TRUE(soldier.CMove()->IsWayfinding);
    RunFor(1);
    EXPECT_GT(soldier.GetPosition().x, 10.5f);

    // The soldier now has a route but cannot follow it, so this second of standing does count and
    // the task clears the path.
    soldier.CMove()->IsStopMove = true;
    RunFor(1);
    EXPECT_TRUE(soldier.CMove()->Paths.empty()) << "now it is stuck, and gives up";
}

TEST_F(TreeTasksTest, BothWaysBackEndJustOutsideTheWall)
{
    FightCharacterDefault& straight = MakeFighter("2", {"GongJian"}, Player, {8, 5});
    FightCharacterDefault& toTheGate = MakeFighter("2", {"GongJian"}, Player, {8, 5});
    RunTree(straight, "{Sequence: [DAIMoveToChengQiangAhead, Hold]}");
    RunTree(toTheGate, "{Sequence: [DAIMoveToChengQiangAheadRandom, Hold]}");
    RunFor(6);

    const Vec3 wall = Wall().GetPosition();
    // Both stop one unit in front of the wall. The straight way keeps the starting height of 5,
    // while the other ends at a height between wall.y - 0.6 and wall.y + 1.
    EXPECT_EQ(straight.GetPosition(), Vec3(wall.x + 1, 5, 0));
    EXPECT_EQ(toTheGate.GetPosition().x, wall.x + 1);
    EXPECT_NEAR(toTheGate.GetPosition().y, wall.y + 0.2f, 0.8f);
}

TEST_F(TreeTasksTest, TheGoblinKingTurnsOnTheNearestAtEveryFourthStompEvenIfItFails)
{
    FightCharacterDefault& king = PlaceEnemy("401", {12, 3});
    FightCharacterDefault& nearest = MakeFighter("1", {"MuGun"}, Player, {15, 3});
    FightCharacterDefault& farther = MakeFighter("1", {"MuGun"}, Player, {18, 3});
    Step();
    const auto stomp = king.CAbilityRelease().GetAbility("AS_GeBuLingWang_CaiTa");
    for (int attempt = 1; attempt <= 8; ++attempt) {
        // Set anew before each attempt, so that a turn to the nearest soldier, 3 away as against
        // 6, stands out at attempts 4 and 8. Release returns false each time, and the count goes
        // on regardless.
        king.CAbilityRelease().CTarget().AddTarget(&farther);
        EXPECT_FALSE(stomp->Release());
        EXPECT_EQ(TargetOf(king), attempt % 4 == 0 ? &nearest : &farther) << attempt;
    }
}

TEST_F(TreeTasksTest, AnEnemyAtTheWallTurnsOnTheSoldierWhoHitsIt)
{
    FightCharacterDefault& goblin = PlaceEnemy("101", {7, 3});
    RunFor(1);
    goblin.FightAIEnable();
    const float wallHealth = HealthOf(Wall());
    // Loss of health shows that the goblin is really attacking the wall before the archer appears.
    ASSERT_TRUE(RunUntil([&] { return HealthOf(Wall()) < wallHealth; }));

    // Placed on the goblin's own spot: closeness alone must not draw it away from the wall.
    FightCharacterDefault& archer = MakeFighter("2", {"GongJian"}, Player, {7, 3});
    Step(2);
    EXPECT_EQ(TargetOf(goblin), &Wall());
    // Dealt directly in the archer's name, so the result does not depend on the archer aiming or
    // hitting. A single point is enough to turn the goblin.
    Tools::FightUtility::OnBaseDamage(*archer.ASC, *goblin.ASC, 1, {});
    Step(3);
    EXPECT_EQ(TargetOf(goblin), &archer);
}

TEST_F(TreeTasksTest, APassiveSkillIsReleasedOnceWithoutBeingAskedFor)
{
    FightCharacterDefault& berserker = MakeFighter("33", {"TieJian", "BanJia"}, Player, {10, 3});
    const auto lifesteal = berserker.CAbilityRelease().GetAbility("AS_GongJiHuiXue")->Ability;
    Step(2);
    EXPECT_TRUE(lifesteal->IsActive());
    // Ended by hand. If the release were repeated every frame, the two steps below would start the
    // ability again.
    lifesteal->TryEndAbility();
    Step(2);
    EXPECT_FALSE(lifesteal->IsActive());
}

TEST_F(TreeTasksTest, AFallenEnemyDropsOnceAndASoldierNever)
{
    // A rate of 100 takes chance out of the drops, so exact counts can be expected.
    Mode().Attribute().SetBaseGEnemyEquipDropRate(100);
    FightCharacterDefault& giant = PlaceEnemy("302", {10, 3});
    FightCharacterDefault& raider = PlaceEnemy("151", {10, 3});
    FightCharacterDefault& soldier = MakeFighter("1", {"GangJian"}, Player, {10, 3});
    // The giant and the raider are wounded again after they have fallen; a second drop would push
    // the stock above the counts below. The soldier falls once, and the GangJian it carries must
    // not reach the stock.
    for (FightCharacterDefault* fighter : {&giant, &raider, &soldier, &giant, &raider})
        Wound(*fighter, 1e6);

    EXPECT_EQ(Mode().Save->GetResource("TouGu"), 2);
    EXPECT_EQ(Mode().Save->GetResource("LianJia"), 1);
    EXPECT_EQ(Mode().Save->GetResource("GangJian"), 0);
}

} // namespace
