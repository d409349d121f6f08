/*
 * Casts the player's spells in an arena and checks them over time, by the health that fighters
 * have lost and by the effects that are showing. The tests of working spells go through `Cast`;
 * `CastShortOfValues` grants the ability by hand, so that a spell with too few values fails while
 * it runs.
 */
#include "config/config_manager.h"
#include "engine/assets/asset_store.h"
#include "gas/arena_fixture.h"
#include "gas/game/ability_lib.h"
#include "gas/game/attribute_sets.h"
#include "gas/game/gas_tools.h"
#include "gas/game/tag_lib.h"
#include "gas/runtime/ability_system_component.h"
#include "gas/runtime/effects/gameplay_effect_spec.h"

namespace {

struct Spells : ArenaFixture {
    /// Casts a spell whose row has kept only its first value.
    void CastShortOfValues(std::string_view spell, std::any confirmed)
    {
        // The spell is given a pointer to its row. The static map keeps the row alive beyond this
        // call, and map nodes do not move when another spell is added.
        static std::map<std::string, cfg::data::TAbilityInfo, std::less<>> shortRows;
        cfg::data::TAbilityInfo& row = shortRows[std::string(spell)] = Manager::GameTables().TBAbilityInfo[spell];
        // Only this copy is cut short; the game table keeps its values.
        row.Values.resize(1);
        const Spec spec = Mode().ASC->GrantAbility(Engine::Assets().Load<GAS::Runtime::AbilityAsset>(
            GAS::Runtime::GAbilityLib::AbilityMap().At(spell).AssetPath));
        spec->UserData[Tools::GasTools::AbilityInfoKey] = &std::as_const(row);
        spec->UserData[Tools::GasTools::SkillConfirmKey] = std::move(confirmed);
        EXPECT_TRUE(spec->TryActivateAbility());
    }
};

TEST_F(Spells, FireballsFallOneAfterTheOtherOnFriendAndFoe)
{
    const Fighter& soldier = Soldier({0, 0});
    const Fighter& enemy = Enemy({3, 0.5f});
    const Fighter& bystander = Enemy({3, 1.5f});
    Mode().Attribute().InitGMSkillHuoQiuShangHaiPct(50);
    Cast("AS_WanJia_HuoQiu", std::vector{At({0, 0}), At({3, 0})}, {2, 40});

    RunFor(0.34f);
    EXPECT_EQ(Showing("Bullet"), 1);
    // Stops at the moment the first ball lands, so the next line can show that the second has not.
    // The damage is 40 plus 50 percent, which is 60.
    ASSERT_TRUE(RunUntil([&] { return Lost(soldier) == 60; }, 2));
    EXPECT_EQ(Lost(enemy), 0);
    RunFor(2);
    EXPECT_EQ(Lost(enemy), 60);
    // The enemy stands 0.5 from the second target and is hit; the bystander, 1.5 away, is not.
    EXPECT_EQ(Lost(bystander), 0);
    EXPECT_EQ(Showing("火球"), 0);
}

TEST_F(Spells, LightningStrikesAndStunsOnlyEnemiesAtEvenIntervals)
{
    const Fighter& soldier = Soldier({0, 0});
    const Fighter& enemy = Enemy({0.5f, 0});
    Cast("AS_WanJia_LeiJi", At({0, 0}), {2, 2, 4, 3, 0.5f, 30});

    RunFor(0.3f);
    for (int strikes = 1; strikes <= 4; ++strikes) {
        // The samples fall at 0.3, 1.3, 2.3 and 3.3 seconds, when the losses are 30, 60, 90 and
        // 120. The stun is gone half a second later, before the next strike.
        EXPECT_EQ(Lost(enemy), 30 * strikes);
        EXPECT_TRUE(enemy.ASC->HasTag(GAS::Runtime::GTagLib::禁止移动()));
        EXPECT_EQ(Showing("循环电流"), 1);
        EXPECT_EQ(Showing("循环雷击区域"), 1);
        RunFor(0.5f);
        EXPECT_FALSE(enemy.ASC->HasTag(GAS::Runtime::GTagLib::禁止移动()));
        RunFor(0.5f);
    }
    EXPECT_EQ(Showing("循环"), 0);
    EXPECT_EQ(Lost(soldier), 0);
}

TEST_F(Spells, HealingComesAtOnceAndEverySecondAndOnlyToSoldiers)
{
    Fighter& soldier = Soldier({0, 0});
    Fighter& enemy = Enemy({0.5f, 0});
    soldier.Attribute->SetBaseFBlood(FullHealth - 1000);
    Mode().Attribute().InitGMSkillZhiLiaoLiangPct(50);
    Cast("AS_WanJia_ZhiLiao", At({0, 0}), {2, 2, 20, 4, 5});

    RunFor(0.5f);
    EXPECT_EQ(Lost(soldier), 1000 - 30);
    EXPECT_EQ(Showing("循环回血"), 1);
    RunFor(6);
    // The first 30 are 20 plus 50 percent. The later heals are 4 raised to 6, five times, which
    // brings the loss to 1000 - 30 - 30 = 940.
    EXPECT_EQ(Lost(soldier), 1000 - 30 - 5 * 6);
    EXPECT_EQ(Showing("循环回血"), 0);
    EXPECT_EQ(Lost(enemy), 0);
}

TEST_F(Spells, APooledBodyDoesNotKeepItsGlow)
{
    Fighter& soldier = Soldier({0, 0});
    Cast("AS_WanJia_ZhiLiao", At({0, 0}), {});
    RunFor(0.5f);
    PutBack(soldier);
    Soldier({0, 0});
    // If the pool hands the same body out again, a glow left on it would show here.
    EXPECT_EQ(Showing("循环回血"), 0);
}

TEST_F(Spells, AFaultySpellEndsAloneAndLeavesTheFrameToTheOthers)
{
    const Fighter& soldier = Soldier({0, 0});
    Step();
    // The soldier's component comes after the mode's, whose spells fail.
    const auto stun = Mode().ASC->ApplyGameplayEffectTo(
        Tools::GasTools::GetGameplayEffectDurationCache(Tools::GasTools::GEffectEnum::GE_雷击_击中效果, 100),
        *soldier.ASC);
    ExpectError("Unhandled error in a task: ");
    CastShortOfValues("AS_WanJia_HuoQiu", std::vector{At({0, 0})});
    CastShortOfValues("AS_WanJia_LeiJi", At({0, 0}));
    CastShortOfValues("AS_WanJia_ZhiLiao", At({0, 0}));
    const float before = stun->ElapsedTime;
    Step(40);
    // A single frame cut short by a failing spell would leave the time one whole frame behind,
    // more than the quarter allowed.
    EXPECT_NEAR(stun->ElapsedTime - before, 40 * FrameSeconds, FrameSeconds / 4);
    EXPECT_EQ(Lost(soldier), 0);
}

TEST_F(Spells, DoNotCarryOverIntoTheNextGame)
{
    // Twenty balls that fall one after the other are not all down after half a second, so the game
    // changes in mid-cast. The new enemy stands where the rest would land.
    Cast("AS_WanJia_HuoQiu", std::vector(20, At({0, 0})), {});
    Cast("AS_WanJia_LeiJi", At({0, 0}), {2, 2, 20, 20});
    RunFor(0.5f);
    StartGame();
    const Fighter& enemy = Enemy({0, 0});
    RunFor(5);
    EXPECT_EQ(Lost(enemy), 0);
}

} // namespace
