/*
 * Tests the catapult in a battle that is already under way. The fixture stocks 10 stones, switches
 * the cycle to 战斗中 and waits for the state 布阵推进, so each test places its catapult in mid-fight.
 * Stones serve as the count of shots fired.
 */
#include "buildings/town_fixture.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/fight_events.h"
#include "game/flow/d_battle_fight_procedure.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "gas/runtime/tags/gameplay_tag.h"

namespace {

class Catapult : public TownFixture {
protected:
    Catapult()
    {
        SetStock("Stone", 10);
        auto& cycle = Mode().GetProcedure<DBattleStageProcedure>();
        cycle.SwitchToState(DBattleStageProcedure::Procedure::战斗中);
        const auto isAdvancing = [&] {
            // The pointer may still be null just after the switch, which simply counts as not
            // advancing yet.
            const DBattleFightProcedure* fight = cycle.GetDBattleStageProcedure();
            return fight && fight->CurrentState() == DBattleFightProcedure::Procedure::布阵推进;
        };
        // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed wait
        // is only recorded and the test body still runs.
        EXPECT_TRUE(RunUntil(isAdvancing, 30));
    }

    static GBuildBlockAchieve& PlaceStaffed()
    {
        GBuildBlockAchieve& catapult = Place("1505", {3, 3});
        Mode().WriteBuildAssignWorkers(catapult, catapult.JuMinWorkerMax());
        return catapult;
    }
};

} // namespace

TEST_F(Catapult, FinishedInAFightItHoldsFireUntilStaffed)
{
    Place("1505", {3, 3});
    RunFor(4);
    EXPECT_EQ(Stock("Stone"), 10);
}

TEST_F(Catapult, SpendsAStoneForEachRockAndHurtsTheEnemy)
{
    const GBuildBlockAchieve& catapult = PlaceStaffed();
    bool hasHit = false;
    // Comparing the source keeps damage dealt by others from counting, and a hit once seen stays
    // recorded.
    Event::Bus().AddListener<Event::Fight_OnNormalDamage_Damage>(
        [&](const auto& hit) { hasHit = hasHit || hit.Source == catapult.ASC; });
    EXPECT_TRUE(RunUntil([&] { return hasHit; }, 40));
    EXPECT_LT(Stock("Stone"), 10);
}

TEST_F(Catapult, MayBeDemolishedWithARockInTheAir)
{
    GBuildBlockAchieve& catapult = PlaceStaffed();
    // The stock falling to 9 marks the first shot. The catapult goes 0.7 later, and the 6 after
    // that give the rock time to land with its shooter gone; the stock must not fall further.
    ASSERT_TRUE(RunUntil([] { return Stock("Stone") == 9; }));
    RunFor(0.7f);
    Mode().RemoveBuild(catapult);
    RunFor(6);
    EXPECT_EQ(Stock("Stone"), 9);
}
