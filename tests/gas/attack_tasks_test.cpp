/*
 * Plays the game's attacks, boss skills and charges with fighters from the arena fixture and
 * checks who lost how much health, and when. Since a fighter attacks with 10 and starts unhurt, a
 * loss can be read as a number of hits or as a percentage of the attack. Times are chosen to fall
 * between the phases of an ability, such as wind-up, flight and end, so a change to a timeline can
 * move them. Tests that loop over cases return their fighters or clear the fights, to keep one
 * round from disturbing the next.
 */
#include "config/config_manager.h"
#include "engine/assets/asset_store.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/fight_events.h"
#include "foundation/pools/object_pool_manager.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/flow/run_tools.h"
#include "game/save/sample_runs.h"
#include "game/units/fight_cheng_qiang_default.h"
#include "game/units/release/ability_release_component.h"
#include "game/units/target_component.h"
#include "gas/arena_fixture.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/fight_utility.h"
#include "gas/game/gas_tools.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/ability_system_component.h"

using namespace GAS::Runtime;

namespace {

using Attacks = ArenaFixture;

TEST_F(Attacks, EachBasicAttackLandsOnceAndFreesItsFighter)
{
    const struct {
        const char *Ability, *Role, *Weapon;
        float Distance;
        const char* Missile;
    } cases[] = {
        {"A_HuiKangPuGong", "1", "TieJian", 0.3f, nullptr},
        {"A_ChuoPuGong", "7", "TieJian", 0.5f, nullptr},
        {"A_FanWeiPuGong", "5", "TieJian", 0.5f, nullptr},
        {"A_FanWeiPuGong2", "22", "TieJian", 0.4f, nullptr},
        {"A_GongJianPuGong", "2", "GongJian", 3, "GongJianBullet"},
        {"A_NuJianPuGong", "4", "Nu", 3, "GongJianBullet"},
        {"A_MengGuQiBingGongJianPuGong", "18", "GongJian", 3, "GongJianBullet"},
        {"A_MengGuQiBingNuJianPuGong", "19", "Nu", 3, "GongJianBullet"},
        {"A_BuBing_TouMao", "3", "T_GangTouMao", 2, "GangMaoBullet"},
    };
    for (const auto& [ability, role, weapon, distance, missile] : cases) {
        SCOPED_TRACE(ability);
        Fighter& attacker = Make(FightPowerType::Player, {0, 0}, role, {weapon});
        Fighter& victim = Enemy({distance, 0});
        Use(attacker, ability, &victim);
        // At 0.46 s the attacker is still winding up: it is held in place and nobody is hurt. By
        // 0.56 s a ranged attack has its missile in the air, and one second later the attack must
        // be over.
        RunFor(0.46f);
        EXPECT_TRUE(attacker.ASC->HasTag(GTagLib::禁止移动()));
        EXPECT_EQ(Lost(victim), 0);
        RunFor(0.1f);
        EXPECT_EQ(Showing(missile ? missile : "Bullet"), missile ? 1 : 0);
        RunFor(1);
        // Exactly one attack's worth of 10, so a second hit by the same blow would show as 20.
        EXPECT_EQ(Lost(victim), 10);
        EXPECT_EQ(Showing("Bullet"), 0);
        EXPECT_FALSE(attacker.ASC->HasTag(GTagLib::禁止移动()));
        PutBack(attacker);
        PutBack(victim);
    }
}

TEST_F(Attacks, ABlowMissesATargetThatHasLeftAndEndsWithItsFighter)
{
    Fighter& attacker = Soldier({0, 0});
    Fighter& victim = Enemy({0.3f, 0});
    Use(attacker, "A_HuiKangPuGong", &victim);
    // The victim leaves after the activation, so the attack starts with a target in reach and the
    // blow finds nobody there.
    victim.SetPosition(At({2, 0}));
    RunFor(1.1f);

    victim.SetPosition(At({0.3f, 0}));
    Use(attacker, "A_HuiKangPuGong", &victim);
    // 0.3 s is still within the wind-up. The victim stands in reach this time, so nothing but the
    // attacker's death keeps the blow from landing.
    RunFor(0.3f);
    attacker.OnKilled();
    RunFor(1);
    EXPECT_EQ(Lost(victim), 0);
}

TEST_F(Attacks, ATimelineCanPutAnEffectOnTheTargetAndThenForgetIt)
{
    Engine::Assets().ProvideYaml("Curse.asset", R"(
        class: TimelineAbilityAsset
        UniqueName: Curse
        FrameCount: 2
        ReleaseGameplayEffect:
          - markEvents:
              - startFrame: 0
                jsonTargetCatcher: {Type: GAS.TargetCatcher.TC_CTargetCatcher}
                gameplayEffectAssets: [GameplayEffectLib/Fight/General/GE_扣除血量]
        InstantTasks:
          - markEvents: [{startFrame: 1, InstantTasks: [Type: IT_ClearTarget]}]
    )");
    Fighter& caster = Soldier({0, 0});
    Fighter& victim = Enemy({3, 0});
    caster.CAbilityRelease().CTarget().AddTarget(&victim);
    const Spec curse = caster.ASC->GrantAbility(Engine::Assets().Load<AbilityAsset>("Curse.asset"));
    for (int cast = 0; cast < 2; ++cast) {
        // The target is added just once, before the loop. The first cast takes 1 health in frame 0
        // and clears the target in frame 1, so the second cast has nobody to strike and the loss
        // stays at 1.
        ASSERT_TRUE(curse->TryActivateAbility());
        RunFor(0.5f);
        EXPECT_EQ(Lost(victim), 1);
    }
}

TEST_F(Attacks, ASweepStrikesThreeFoesAndNoFriend)
{
    Fighter& attacker = Make(FightPowerType::Player, {0, 0}, "22");
    const Fighter& friendly = Soldier({0.4f, 0});
    std::vector<Fighter*> crowd;
    for (int i = 0; i < 5; ++i)
        crowd.push_back(&Enemy({0.4f, 0}));
    Use(attacker, "A_FanWeiPuGong2", crowd[0]);
    RunFor(1);
    EXPECT_EQ(std::ranges::count_if(crowd, [](Fighter* foe) { return Lost(*foe) > 0; }), 3);
    EXPECT_EQ(Lost(friendly), 0);
}

TEST_F(Attacks, StompsStrikeTheNearestAndStartTheirCooldown)
{
    for (const auto& [role, ability] : {std::pair{"107", "AS_GeBuLing_JuXing_ZaXia"},
                                        {"108", "AS_GeBuLingWang_CaiTa"},
                                        {"127", "AS_KuLouWang_CaiTa"}}) {
        SCOPED_TRACE(ability);
        const auto& values = Manager::GameTables().TBAbilityInfo[ability].Values;
        const int most = static_cast<int>(values[2]);
        Fighter& monster = Make(FightPowerType::Enemy, {0.5f, 0}, role, {});
        std::vector<Fighter*> farthestFirst;
        // Places one soldier more than the stomp may strike. With a limit of 3 they stand at
        // -0.06, -0.04, -0.02 and 0, and the monster at 0.5 must spare the one at -0.06. He is
        // made first, so a choice by order of creation would strike him and fail.
        for (int place = most; place >= 0; --place)
            farthestFirst.push_back(&Soldier({-0.02f * static_cast<float>(place), 0}));

        const Spec stomp = Use(monster, ability, farthestFirst.back());
        RunFor(1.6f);
        EXPECT_EQ(stomp->CanActivate(), AbilityActivateResult::FailCooldown);
        for (Fighter* soldier : farthestFirst) {
            // The first value is a percentage of the attack of 10, hence the division by 10: 125
            // would give 12.5, rounded down to 12.
            EXPECT_EQ(Lost(*soldier), soldier == farthestFirst.front() ? 0 : std::floor(values[0] / 10));
            PutBack(*soldier);
        }
        PutBack(monster);
    }
}

TEST_F(Attacks, TheLightSphereCatchesAWalkingTargetAndBursts)
{
    Fighter& mage = Make(FightPowerType::Enemy, {2, 0}, "126", {});
    Fighter& target = Soldier({0, 0});
    Use(mage, "AS_KuLou_FaShi_GuangQiu", &target);
    // The condition also moves the target, by 0.01 upwards each time RunUntil asks, so the sphere
    // has to follow it.
    const auto walkUntilHit = [&] {
        target.SetPosition(target.GetPosition() + Vec3(0, 0.01f, 0));
        return Lost(target) > 0;
    };
    EXPECT_TRUE(RunUntil(walkUntilHit, 3));
    EXPECT_EQ(Showing("光球爆炸"), 1);
    RunFor(2);
    // This text is also part of the burst's name, so sphere and burst must both be gone.
    EXPECT_EQ(Showing("光球"), 0);
}

TEST_F(Attacks, TheLightSphereBurstsInTheFrameItArrivesWithTheValuesOfThatMoment)
{
    Fighter& mage = Make(FightPowerType::Enemy, {2, 0}, "126", {});
    Fighter& target = Soldier({0, 0});
    Use(mage, "AS_KuLou_FaShi_GuangQiu", &target);
    const auto find = [](std::string_view name) -> const SceneObject* {
        for (const auto* info : Mode().EffectRoot->GetComponentsInChildren<Manager::ObjectPoolInfo>()) {
            if (Engine::Contains(info->Key, name))
                return &info->Node();
        }
        return nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return find("Bullet"); }));
    // The row's damage of 100 is raised by 200 while the sphere is on its way.
    Mode().AbilityValueCache["AS_KuLou_FaShi_GuangQiu"] = {{"AS_KuLou_FaShi_GuangQiu", 0, 200}};

    Vec3 lastSeen{};
    // Looks the sphere up anew each time, because it leaves the game when it bursts. From then on
    // lastSeen keeps the last place where it was found in flight.
    ASSERT_TRUE(RunUntil([&] {
        if (const SceneObject* sphere = find("Bullet"))
            lastSeen = sphere->Position();
        return Lost(target) > 0;
    }));
    // The row's 100 and the added 200 make 300 percent of the attack of 10. A sphere that had kept
    // the values of its launch would take 10.
    EXPECT_EQ(Lost(target), 30);
    // It has moved on from where it was seen last, to burst there.
    const SceneObject* burst = find("光球爆炸");
    ASSERT_TRUE(burst);
    EXPECT_GT(glm::distance(lastSeen, burst->Position()), 0.01f);
}

TEST_F(Attacks, MissilesInFlightHarmNobodyOnceALifeOrTheGameHasEnded)
{
    enum class Ending { Shooter, Target, Game };
    for (const bool isSphere : {false, true}) {
        for (const Ending ending : {Ending::Shooter, Ending::Target, Ending::Game}) {
            Fighter& shooter = isSphere ? Make(FightPowerType::Player, {0, 0}, "126", {})
                                        : Make(FightPowerType::Player, {0, 0}, "2", {"GongJian"});
            Fighter& target = Enemy({2.5f, 0});
            Use(shooter, isSphere ? "AS_KuLou_FaShi_GuangQiu" : "A_GongJianPuGong", &target);
            // The life or the game must end while the missile is in the air; before that there
            // would be nothing to call off.
            ASSERT_TRUE(RunUntil([] { return Showing("Bullet") == 1; }));

            if (ending == Ending::Game)
                StartGame();
            else
                PutBack(ending == Ending::Shooter ? shooter : target);
            // It takes the body that has just gone back to the pool.
            const Fighter& newcomer = Enemy({2.5f, 0});
            RunFor(2);
            EXPECT_EQ(Lost(newcomer), 0);
            // The old target can be judged in this case alone. In the others its body has gone
            // back to the pool or its game has been replaced, so the reference no longer stands
            // for it.
            if (ending == Ending::Shooter)
                EXPECT_EQ(Lost(target), 0);
            EXPECT_EQ(Showing("Bullet"), 0);
            Mode().ClearFights<Fighter>();
        }
    }
}

TEST_F(Attacks, LifestealHealsAShareOfFullHealthForEachOwnHit)
{
    Fighter& berserker = Make(FightPowerType::Player, {0, 0}, "33");
    Fighter& victim = Enemy({0.3f, 0});
    Step(3);
    // The first argument strikes the second. The berserker is wounded first to leave room for
    // healing, and then deals a mere 1, which shows that the share is taken from full health and
    // not from the damage: 2 percent would give back 200 and leave a loss of 4800.
    Tools::FightUtility::OnBaseDamage(*victim.ASC, *berserker.ASC, 5000, {});
    Tools::FightUtility::OnBaseDamage(*berserker.ASC, *victim.ASC, 1, {});
    EXPECT_EQ(Lost(berserker),
              5000 - FullHealth * Manager::GameTables().TBAbilityInfo["AS_GongJiHuiXue"].Values[0] / 100);
}

TEST_F(Attacks, TheChargeTramplesUpToItsLimitAndStrikesItsTarget)
{
    // The cache adds to the row, so 3 minus the row's value makes the effective value 3, whatever
    // the table says.
    Mode().AbilityValueCache["AS_QiBing_ChongFeng"] = {
        {"", 0, 3 - Manager::GameTables().TBAbilityInfo["AS_QiBing_ChongFeng"].Values[0]}};
    Fighter& rider = Make(FightPowerType::Player, {-2, 0}, "7");
    rider.ASC->AddFixedTags(GameplayTagSet{GTagLib::标签_骑枪冲刺(), GTagLib::标签_骑枪冲刺3()});
    const float speed = rider.Attribute->FMoveSpeedValue.CurrentValue();
    const std::array passed{&Enemy({0, 0}), &Enemy({0.5f, 0}), &Enemy({1, 0})};
    Fighter& target = Make(FightPowerType::Enemy, {3, 0}, "2", {"GongJian"});

    const Spec charge = Use(rider, "AS_QiBing_ChongFeng", &target);
    Step(2);
    EXPECT_GT(rider.Attribute->FMoveSpeedValue.CurrentValue(), speed);
    ASSERT_TRUE(RunUntil([&] { return !charge->IsActive(); }, 5));
    // The first two in the way lose 20 each, the third is passed unharmed, and the target takes
    // the heavier blow of 60. Afterwards the speed must be back at exactly its old value.
    EXPECT_THAT((std::array{Lost(*passed[0]), Lost(*passed[1]), Lost(*passed[2]), Lost(target)}),
                testing::ElementsAre(20, 20, 0, 60));
    EXPECT_EQ(rider.Attribute->FMoveSpeedValue.CurrentValue(), speed);
}

TEST_F(Attacks, InfantryTurnsAChargeOntoItselfUnlessTheRiderIsIronclad)
{
    for (const bool isIronclad : {false, true}) {
        Fighter& rider = Make(FightPowerType::Player, {-2, 0}, "7");
        if (isIronclad)
            rider.ASC->AddFixedTag(GTagLib::标签_铁皮罐头());
        Fighter& blocker = Enemy({0, 2});
        // Make has set blocking to 0, so this alone marks the blocker as one who can stop a
        // charge. It stands at 2 above the rider's line to the archer, and is still the one to
        // lose 20, unless the rider has the tag given above.
        blocker.Attribute->InitFBlocking(100);
        Fighter& archer = Make(FightPowerType::Enemy, {1, -1}, "2", {"GongJian"});
        Use(rider, "AS_QiBing_ChongFeng", &archer);
        RunFor(3);
        EXPECT_EQ(Lost(blocker), isIronclad ? 0 : 20);
        EXPECT_EQ(Lost(archer), isIronclad ? 25 : 0);
        Mode().ClearFights<Fighter>();
    }
}

TEST_F(Attacks, AChargeThatIsReiningInDoesNotEndTheNextOne)
{
    Fighter& rider = Make(FightPowerType::Player, {-2, 0}, "7");
    Fighter& first = Enemy({4, 0});
    const Spec charge = Use(rider, "AS_QiBing_ChongFeng", &first);
    RunFor(0.2f);
    first.OnKilled();
    RunFor(0.2f);
    ASSERT_TRUE(charge->IsActive());

    charge->TryCancelAbility();
    // Cuts the cooldown away so that the same spec can be activated again at once. The first
    // charge was cancelled while reining in; if its pending end survived, it would stop this
    // second one. The new target is so far off that the charge must still be running 1.2 s later.
    charge->SetCdCut(1000);
    Use(rider, "AS_QiBing_ChongFeng", &Enemy({6, 0}));
    RunFor(1.2f);
    EXPECT_TRUE(charge->IsActive());
}

struct Bosses : ArenaFixture {
    Bosses()
    {
        ClearBoard();
        AddCapacity(50, 0, 50);
        // Fills three columns and four rows, from {0, 1} to {2, 4}, which leaves {3, 5} free for
        // the barracks.
        for (int i = 0; i < 12; ++i)
            Place("101", {i % 3, 1 + i / 3});
    }
};

TEST_F(Bosses, TheBoulderSparesHousesAndRefundsHalf)
{
    const Handle<GBuildBlockAchieve> barracks = Place("102", {3, 5});
    const auto& cost = Row("102").Cost.front();
    // With the stock at 0, what is there after the smash is the refund itself. The barracks are
    // watched through a Handle, which turns empty when they are destroyed, although twelve houses
    // were there to be hit instead.
    SetStock(cost.Key, 0);
    Use(Make(FightPowerType::Enemy, {2, 0}, "108", {}), "AS_GeBuLingWang_DiuJuShi");
    ASSERT_TRUE(RunUntil([&] { return !barracks; }, 5));
    EXPECT_EQ(ToastText(), "Boss哥布林王已砸毁" + Row("102").Name);
    EXPECT_EQ(Mode().Save->GetResource(cost.Key), cost.Value / 2);
    EXPECT_EQ(Showing("Bullet"), 0);
}

TEST_F(Bosses, WithAutomaticRepairASmashedBuildingIsPutUpAgain)
{
    Mode().AddGTigs("test", "自动维修");
    const Handle<GBuildBlockAchieve> barracks = Place("102", {3, 5});
    // Provides the full price of each resource the row names, so that the new building can be paid
    // for. It is a new object, which is why the test looks at the place and not at the old handle.
    for (const auto& cost : Row("102").Cost)
        SetStock(cost.Key, cost.Value);
    Use(Make(FightPowerType::Enemy, {2, 0}, "108", {}), "AS_GeBuLingWang_DiuJuShi");
    ASSERT_TRUE(RunUntil([&] { return !barracks; }, 5));
    EXPECT_TRUE(RunUntil([] { return BuildingAt({3, 5}) != nullptr; }, 2));
}

/// The town behind the main menu, cleared as the bosses' arena is.
struct MenuTown : ArenaFixture {
    MenuTown()
    {
        // The base class has already started an ordinary game. This one replaces it, so the board
        // has to be cleared and built up after this call.
        StartGame({.IsShowUI = false, .Save = Game::Save::SampleRuns::Backdrop(), .IsMainUI = true});
        ClearBoard();
        AddCapacity(50, 0, 50);
        for (int i = 0; i < 12; ++i)
            Place("101", {i % 3, 1 + i / 3});
    }
};

TEST_F(MenuTown, ItsMishapsHappenAsInAGameButAreToldToNobody)
{
    const Handle<GBuildBlockAchieve> barracks = Place("102", {3, 5});
    const auto& cost = Row("102").Cost.front();
    SetStock(cost.Key, 0);
    Use(Make(FightPowerType::Enemy, {2, 0}, "108", {}), "AS_GeBuLingWang_DiuJuShi");
    ASSERT_TRUE(RunUntil([&] { return !barracks; }, 5));
    EXPECT_GT(Mode().Save->GetResource(cost.Key), 0) << "the smash has been paid back";
    EXPECT_EQ(ToastText(), "") << "after the smash";

    Mode().AddGTigs("test", "加厚城墙1");
    FightChengQiangDefault& wall = *RunTools::WallFighter();
    wall.Rebirth();
    // Leaves the wall almost destroyed, so that a repair has a price. With no wood in stock the
    // attempt must fail, and fail without a toast.
    wall.Attribute->SetBaseFBlood(1);
    ASSERT_FALSE(wall.GetRepairCost().empty());
    SetStock("Wood", 0);
    wall.TryAutoRepair();
    RunFor(1.6f);
    EXPECT_EQ(ToastText(), "") << "after a repair it could not pay for";

    // The wood has to be there before the house is removed, since the house is bought again within
    // 1.1 s. A stock below 100 afterwards shows that it was paid for.
    SetStock("Wood", 100);
    Mode().RemoveBuild(Place("101", {0, 2}), true, true);
    RunFor(1.1f);
    ASSERT_TRUE(BuildingAt({0, 2}));
    EXPECT_EQ(BuildingAt({0, 2})->Info->Key, "101") << "the house is bought again";
    EXPECT_LT(Mode().Save->GetResource("Wood"), 100);
    EXPECT_EQ(ToastText(), "") << "after buying a house again";
}

TEST_F(Bosses, AHitDuringTheWindUpInterruptsTheThrowOnce)
{
    int interrupts = 0;
    Event::Bus().AddListener<Event::Fight_OnAbility_Interrupt>([&](const auto&) { ++interrupts; });
    Fighter& king = Make(FightPowerType::Enemy, {2, 0}, "108", {});
    Fighter& soldier = Soldier({0, 0});
    const Spec boulder = Use(king, "AS_GeBuLingWang_DiuJuShi");
    RunFor(0.2f);

    // The king strikes here and is not struck, so his throw goes on. Of the two hits he then
    // takes, the first interrupts it and the second finds nothing left to interrupt.
    Tools::FightUtility::OnBaseDamage(*king.ASC, *soldier.ASC, 1, {});
    EXPECT_TRUE(boulder->IsActive());
    for (int hit = 0; hit < 2; ++hit)
        Tools::FightUtility::OnBaseDamage(*soldier.ASC, *king.ASC, 1, {});
    RunFor(1);
    EXPECT_EQ(interrupts, 1);
    EXPECT_EQ(Showing("Bullet"), 0);
}

TEST_F(Bosses, TheSummonedAppearBehindTheFarthestSoldier)
{
    Soldier({3, 0});
    Soldier({-1, 0});
    Use(Make(FightPowerType::Enemy, {5, 0}, "127", {}), "AS_KuLuoWang_ZhaoHuan");
    ASSERT_TRUE(RunUntil([] { return Mode().GetFights().size() > 4; }, 2));

    std::vector<Fighter*> summoned = Mode().Node().GetComponentsInChildren<Fighter>();
    // Fighters from Make have no EnemyInfo, so this drops the boss and the soldiers and leaves
    // those he summoned.
    std::erase_if(summoned, [](const Fighter* fighter) { return !fighter->EnemyInfo; });
    ASSERT_EQ(summoned.size(), Manager::GameTables().TBAbilityInfo["AS_KuLuoWang_ZhaoHuan"].Values[1]);
    // From the boss at 5 the farthest soldier is the one at -1, so behind him means a smaller x.
    EXPECT_LT(summoned[0]->GetPosition().x, At({-1, 0}).x);
    EXPECT_EQ(summoned[0]->Power, FightPowerType::Enemy);
}

TEST_F(Bosses, ReleaseNeedsAreTestedInOrderUpToTheFirstThatFails)
{
    Fighter& fighter = Soldier({0, 0});
    Fighter& target = Enemy({3, 0});
    const auto allows = [&](std::initializer_list<std::pair<std::string, std::string>> needs) {
        cfg::data::TAbilityInfo row;
        for (const auto& [need, parameter] : needs)
            row.ReleaseNeeds.Add(need, parameter);
        return Tools::GasTools::IsAllowAbilityRelease(fighter.CAbilityRelease(), row);
    };
    EXPECT_FALSE(allows({{"TargetRangeLess", "99"}}));
    fighter.CAbilityRelease().CTarget().AddTarget(&target);
    // The target is exactly 3 away, so the limit itself still passes while 2.5 does not. A need
    // with an unknown name is passed over. With twelve houses standing, 11 is enough to pass and
    // 12 fails.
    EXPECT_TRUE(allows({{"TargetRangeLess", "3"}, {"CityBuilds", "11"}, {"Unknown", "x"}}));
    EXPECT_FALSE(allows({{"TargetRangeLess", "2.5"}}));
    EXPECT_FALSE(allows({{"CityBuilds", "12"}}));
    // The archaic text "many" is no number and throws when it is read, as the next line shows.
    // Here the first need fails already, so it is not read.
    EXPECT_FALSE(allows({{"IsAttackRange", ""}, {"CityBuilds", "many"}}));
    EXPECT_THROW(allows({{"CityBuilds", "many"}}), Engine::FormatError);
    // Refuses even an empty list of needs. The tag stays on the fighter, so this check has to come
    // last.
    fighter.ASC->AddFixedTag(GTagLib::Fight_禁止释放技能());
    EXPECT_FALSE(allows({}));
}

} // namespace
