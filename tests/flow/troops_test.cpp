/*
 * Checks how a building picks, pays for and sends its soldiers. Next asks what the barracks would
 * make without using up stock, so a test can change one condition at a time and ask again. Troop
 * and TroopSend do take the pieces, and the later tests follow the stock, the update events and
 * the waiting fighters that result.
 */
#include "config/config_manager.h"
#include "flow/flow_fixture.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/flow/player_troops_data.h"
#include "game/flow/run_tools.h"
#include "game/units/fight_character_default.h"
#include "services/app_save_manager.h"

namespace {

using RunTools::Troops;

class TroopsTest : public FlowFixture {
public:
    TroopsTest()
    {
        StartGame();
        BuildGarrison(10);
    }

    static GBuildBlockAchieve& Barracks() { return *BuildingAt({2, 3}); }

    /// The role and the equipment of the barracks' next soldier.
    static std::string Next()
    {
        const auto [role, equipment] = Troops().GetFightDressInfos(Barracks());
        std::string text = role ? role->Id : "nobody";
        for (const cfg::data::EquipDressInfo* row : equipment)
            text += " " + row->Key;
        return text;
    }
};

TEST_F(TroopsTest, ASoldierGetsTheBestThatIsInStockAndMadeNextDoor)
{
    EXPECT_EQ(Next(), "nobody");
    EXPECT_EQ(Troops().GetEquipsByAdjacency(Barracks()).size(), 1);

    // A piece in stock is not enough. PiJia appears once 131 stands next door, and GangJian
    // replaces MuGun once 适应武器 is granted.
    for (const char* key : {"MuGun", "GangJian", "PiJia"})
        SetStock(key, 1);
    EXPECT_EQ(Next(), "1 MuGun");
    Place("131", {1, 3});
    EXPECT_EQ(Next(), "1 MuGun PiJia");
    Grant("适应武器");
    EXPECT_EQ(Next(), "1 GangJian PiJia");

    EXPECT_EQ(DBattleStageProcedure::GetSkinEquipKey("GangJian"), "GangJian");
    AppSaveManager::Instance().AddStrengthenSkin("黄金剑");
    // The skin changes the key of the equipment, while the stock that was set is still kept under
    // plain GangJian.
    EXPECT_EQ(DBattleStageProcedure::GetSkinEquipKey("GangJian"), "[黄金剑]GangJian");
    EXPECT_EQ(Next(), "1 [黄金剑]GangJian PiJia");

    Place("132", {3, 3});
    SetStock("GongJian", 1);
    // The bow takes the place of the sword and changes the role from 1 to 2, though the sword is
    // still in stock.
    EXPECT_EQ(Next(), "2 GongJian PiJia");
}

TEST_F(TroopsTest, RiderAndHorseDoNotShareOnePieceOfLeather)
{
    Mode().AddUnlockFightRole("test", Manager::GameTables().TBFightRoleInfo["7"]);
    Place("131", {1, 3});
    Place("124", {3, 3});
    for (const char* key : {"MuGun", "Ma", "PiJia"})
        SetStock(key, 1);
    // One PiJia goes to the rider. The horse's T_PiMaJia is paid for with PiJia too, so it takes a
    // second piece. The weapon in front is left open by EndsWith.
    EXPECT_THAT(Next(), testing::EndsWith("Ma PiJia"));
    SetStock("PiJia", 2);
    EXPECT_THAT(Next(), testing::EndsWith("Ma PiJia T_PiMaJia"));

    // Every piece is taken before any take is told, so that nothing told of the first can take what a later needs.
    std::vector<std::string> told;
    Event::Bus().AddListener<Event::GameResourceUpdate>([&](const auto& update) {
        told.push_back(fmt::format("{} {} {} {}", update.Key, Stock("MuGun"), Stock("Ma"), Stock("PiJia")));
    });
    ASSERT_TRUE(Troops().Troop(Barracks()));
    EXPECT_THAT(told, testing::ElementsAre("MuGun 0 0 0", "Ma 0 0 0", "PiJia 0 0 0", "PiJia 0 0 0"));
}

TEST_F(TroopsTest, EachBuildingSendsNoMoreThanItHolds)
{
    AddCapacity(5, 5, 0);
    // Soldiers and sticks are plentiful on purpose, so that the buildings set the limit: 15
    // soldiers for a barracks that sends 10, and 50 sticks for 12 fighters.
    Mode().SetShiBingCount(15);
    Mode().SetJuMinCount(6);
    GBuildBlockAchieve& field = Place("121", {0, 1});
    Step(2);
    SetStock("MuGun", 50);
    const auto sendAll = [](GBuildBlockAchieve& building) {
        int sent = 0;
        // The loop ends when the building refuses, so it relies on the limit under test.
        while (Troops().TroopSend(building, true))
            ++sent;
        return sent;
    };

    EXPECT_EQ(sendAll(Barracks()), 0) << "it is no sender yet";
    Troops().SyncBuild({&Barracks()});
    EXPECT_EQ(sendAll(Barracks()), 10);
    // A second sync does not reset what the barracks has already sent, hence the 0 below.
    Troops().SyncBuild({&Barracks(), &field});
    EXPECT_EQ(sendAll(Barracks()), 0);
    EXPECT_EQ(sendAll(field), 2);
    EXPECT_EQ(Soldiers(), 5) << "scarecrows cost nobody";
    // Scarecrows take a stick each as well: 50 - 10 - 2 = 38. The soldiers fall by the barracks'
    // share alone, 15 - 10 = 5.
    EXPECT_EQ(Stock("MuGun"), 38);
    EXPECT_EQ(Troops().WaitFightQuery.size(), 12);
}

} // namespace
