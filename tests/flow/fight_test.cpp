/*
 * Runs single fights from the march out to the return home and checks who takes part, who comes
 * back and what happens to the equipment. StartWith sets up a garrison and one wave, StartFight
 * skips the peace, and the tests then step the game to a phase or state and count fighters, stock
 * and people. Many expectations rest on timing, such as one fighter every half second, so the
 * waits are part of what is tested. Fighters are looked up again after each wait, since they come
 * and go as the game steps.
 */
#include "flow/flow_fixture.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/flow/allies_update_action.h"
#include "game/flow/d_battle_fight_procedure.h"
#include "game/flow/mercenary_update_action.h"
#include "game/flow/run_tools.h"
#include "game/units/fight_character_default.h"
#include "game/units/fight_cheng_qiang_default.h"
#include "game/units/formation/camp_info.h"
#include "game/units/formation/formation_component.h"
#include "game/units/move_component.h"

namespace {

using Phase = DBattleFightProcedure::Procedure;
using Side = FightPowerType;

class FightTest : public FlowFixture {
public:
    static int FightPhase() { return Waves().GetDBattleStageProcedure()->CurrentState(); }

    static int CountInArmy(Side side)
    {
        // A fighter exists before he belongs to the army. He counts once the root of his formation
        // is the root formation of his side's camp.
        const auto isInArmy = [side](FightCharacterDefault* fighter) {
            return fighter->CFormation().GetRoot() == Mode().GetCampInfo(side)->RootFormation.get();
        };
        return static_cast<int>(std::ranges::count_if(Fighters(side), isInArmy));
    }

    void StartWith(int soldiers, int goblins, std::string country = "王国")
    {
        StartGame(std::move(country));
        BuildGarrison(soldiers);
        // Switched off, the carpenter takes no workers and cannot disturb the stock that the tests
        // count.
        dynamic_cast<GBuildBlockBuilder&>(*BuildingAt({2, 4})).SetIsWorker(false);
        // Has to follow BuildGarrison, which empties the stock.
        SetStock("MuGun", soldiers);
        // The wave is endless so that a victory leads back to peace. Winning a last wave that is
        // not endless would lead to the settlement instead.
        AddWave(goblins, true);
    }
};

TEST_F(FightTest, SoldiersOfEveryCountryMarchOutWinAndComeHome)
{
    for (const char* country : {"王国", "汗国", "华夏", "维京"}) {
        SCOPED_TRACE(country);
        StartWith(8, 3, country);
        // The fixture lives through all four countries, so the changes announced in earlier rounds
        // have to go before the exact comparison below.
        Announced.clear();
        StartFight();

        ASSERT_TRUE(RunUntil([] { return FightPhase() == Phase::布阵推进; }, 13.1f));
        EXPECT_EQ(CountInArmy(Side::Player), 8);
        EXPECT_EQ(CountInArmy(Side::Enemy), 3);
        EXPECT_EQ(Stock("MuGun"), 0);
        // One person stays behind in each country. In three of them the eight soldiers have left
        // one resident; in 汗国 eight of nine residents have ridden out.
        EXPECT_EQ(Mode().RenKo(), 1);
        Ui.TakePictures(fmt::format("armies-{}", country));

        ASSERT_TRUE(RunUntilState(Cycle::战斗结束));
        // Taken before the way home, because the survivors are gone from the field once peace is
        // back. Each should add one club to the loot already in stock.
        const int survivors = static_cast<int>(Fighters(Side::Player).size());
        const int loot = Stock("MuGun");
        EXPECT_GE(survivors, 6);
        ASSERT_TRUE(RunUntilState(Cycle::和平, 12));
        EXPECT_EQ(Stock("MuGun"), loot + survivors);
        // A lower bound only, since new people may have arrived by the time peace is back.
        EXPECT_GE(Mode().RenKo(), 1 + survivors);
        EXPECT_THAT(Fighters(Side::Player), testing::IsEmpty());
        EXPECT_EQ(Mode().Save->GetLevelIndex(), 1);
        EXPECT_THAT(Announced, testing::ElementsAre(std::pair(1, 3), std::pair(3, 4), std::pair(4, 1)));
    }
    EXPECT_FALSE(WasLogged("强制销毁"));
}

TEST_F(FightTest, SoldiersHandInAtTheWallThatCalledThemBack)
{
    StartWith(4, 1);
    StartFight();
    // The condition does the killing as well: it runs again and again until the fight is over, and
    // so also catches enemies that appear later.
    ASSERT_TRUE(RunUntil(
        [] {
            for (FightCharacterDefault* enemy : Fighters(Side::Enemy))
                enemy->OnKilled();
            return Waves().CurrentState() == Cycle::战斗结束;
        },
        60));
    // The soldiers are called back in the next frame.
    Step();
    auto& home = dynamic_cast<GBuildBlockBuilder&>(*Mode().GetChengQiang(true));
    // Two columns further out, the new wall takes over as the current one. The soldiers were
    // called back before it stood and must still hand in at the old one.
    auto& later = dynamic_cast<GBuildBlockBuilder&>(Place("166", {home.XY.x + 2, 3}));
    ASSERT_EQ(Mode().GetChengQiang(true), &later);

    const auto tips = [](const GBuildBlockBuilder& wall) {
        return wall.TipsRoot->GetComponentsInChildren<TipsBuildBlockResource>().size();
    };
    std::size_t atHome = 0;
    std::size_t atLater = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The sum over all frames catches tips that have vanished again by the time of peace.
            // One tip is counted in many frames, so only zero or more than zero has a meaning.
            atHome += tips(home);
            atLater += tips(later);
            return Waves().CurrentState() == Cycle::和平;
        },
        15));
    EXPECT_GT(atHome, 0U);
    EXPECT_EQ(atLater, 0U);
}

TEST_F(FightTest, AnEnemyKilledEarlyDoesNotBringTheNextUserOfItsBodyIntoTheArmy)
{
    StartWith(0, 13);
    StartFight();
    RunFor(1.1f);
    ASSERT_EQ(Fighters(Side::Enemy).size(), 2) << "one every half second";
    for (FightCharacterDefault* enemy : Fighters(Side::Enemy))
        enemy->OnKilled();
    RunFor(2.1f);
    // A mercenary is called after the two killed enemies have had time to leave, so that he may be
    // given one of their bodies.
    Waves().MUpdateAction->Count = 1;
    RunFor(4);

    // Thirteen enemies less the two killed early. More than seven seconds have passed, enough for
    // all thirteen at one every half second, and a mercenary drawn in by his body's former place
    // would make it twelve.
    EXPECT_EQ(Mode().EnemyCampInfo->BuBingFormation->Childs.size(), 11);
    EXPECT_EQ(Fighters(Side::Player).size(), 1);
}

TEST_F(FightTest, ReinforcementsJoinTheArmyAndLeaveNothingBehind)
{
    StartWith(0, 4);
    Grant("援军启用");
    Grant("雇佣兵Lv2");
    Waves().MUpdateAction->Count = 9;
    Waves().MUpdateAction->UrgentCount = 2;
    StartFight();
    Waves().MUpdateAction->Count = 1;
    RunFor(10.1f);

    std::vector<std::string> came;
    for (const FightCharacterDefault* fighter : Fighters(Side::Player))
        came.push_back(fighter->RoleInfo->Id + " " + fighter->GetTypeEquip(4).value_or(""));
    // The order counts too: Fighters keeps the order in which the game holds its fighters.
    EXPECT_THAT(came, testing::ElementsAre("7 LianJia", "7 LianJia", "4 LianJia", "1 PiJia"));
    // More than ten seconds of fight have gone by, so a clock below half a second has started
    // over.
    EXPECT_LT(Waves().AUpdateAction->CurTime(), 0.5f);
    EXPECT_TRUE(RunUntil([] { return CountInArmy(Side::Player) == 4; }, 8));

    // The free room before the end, compared with the free room after it, tells how many people
    // were added. Reinforcements that settled in the town would take up to four places.
    const int room = Mode().MaxRenKo() - Mode().RenKo();
    WinFight();
    EXPECT_EQ(Stock("LianJia") + Stock("PiJia") + Stock("Nu"), 0);
    EXPECT_LE(room - (Mode().MaxRenKo() - Mode().RenKo()), 1) << "only growth has added anyone";
}

TEST_F(FightTest, TheFirstBlowOnTheWallBringsFiveAlliesAndTheOfferOfRiders)
{
    StartWith(0, 12);
    Grant("紧急援助");
    StartFight();
    // The garrison has no soldiers of its own, so the first living fighter on this side must be an
    // ally.
    ASSERT_TRUE(RunUntil([] { return !Fighters(Side::Player).empty(); }, 60));
    EXPECT_EQ(Fighters(Side::Player).size(), 5);

    ASSERT_TRUE(RunUntil([] { return !DialogText().empty(); }, 2));
    Ui.TapText("援军");
    RunFor(1);
    EXPECT_EQ(Fighters(Side::Player).size(), 5 + 15);
    EXPECT_TRUE(RunUntilState(Cycle::和平));
}

TEST_F(FightTest, TheKhanatesCraftsmenRideOutAndGoBackToWork)
{
    StartGame("汗国");
    BuildGarrison(2);
    AddWave(0, true);
    SetStock("MuGun", 2);
    const Handle<GBuildBlockBuilder> carpenter = dynamic_cast<GBuildBlockBuilder*>(BuildingAt({2, 4}));
    Place("113", {1, 5});
    Step(3);
    ASSERT_EQ(carpenter->JuMinWorker(), 2);

    StartFight();
    RunFor(2);
    // The town has three residents. Two ride out with the two clubs and the carpenter is left
    // without workers, although one resident is still there.
    EXPECT_EQ(carpenter->JuMinWorker(), 0);
    EXPECT_EQ(Fighters(Side::Player).size(), 2);
    WinFight();
    Step(2);
    EXPECT_EQ(carpenter->JuMinWorker(), 2);
}

TEST_F(FightTest, AFightOutlastsItsBarracksAndItsWall)
{
    StartWith(8, 3);
    StartFight();
    // Long enough for four of the eight soldiers to be out when their barracks is removed.
    RunFor(2.2f);
    Mode().RemoveBuild({2, 3});
    Place("166", {8, 3});
    ASSERT_EQ(Fighters(Side::Player).size(), 4);

    ASSERT_TRUE(RunUntilState(Cycle::战斗结束));
    // Whatever is in stock now, plus one club for each living soldier, must be there at peace,
    // even though the wall they return to is not the one they left.
    const int stock = Stock("MuGun") + static_cast<int>(Fighters(Side::Player).size());
    ASSERT_TRUE(RunUntilState(Cycle::和平, 12));
    EXPECT_EQ(Stock("MuGun"), stock);
}

TEST_F(FightTest, ASoldierWhoDoesNotGetHomeInTwelveSecondsIsLost)
{
    StartWith(2, 0);
    StartFight();
    ASSERT_TRUE(RunUntilState(Cycle::战斗结束));
    // Two frames let the call back home take effect before one of the soldiers is slowed down.
    Step(2);
    Fighters(Side::Player).front()->CMove()->Speed = 0.01f;

    // The two waits close in on the limit: peace must not come within 11.9 seconds and must come
    // by 12.3.
    EXPECT_FALSE(RunUntilState(Cycle::和平, 11.9f));
    EXPECT_TRUE(RunUntilState(Cycle::和平, 0.4f));
    EXPECT_TRUE(WasLogged("回城超时(10s)，强制销毁剩余士兵: 1"));
    // The soldier who got home returned his club; the other club is lost with its bearer.
    EXPECT_EQ(Stock("MuGun"), 1);
}

} // namespace
