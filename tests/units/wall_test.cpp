/*
 * Tests the wall in a started game: the reinforcements offered at a blow, its fall and healing,
 * the collapse of a building site, and automatic repair. Blows are dealt with Wound, and the
 * outcome is read from the wall, the save, the dialog or the toast.
 */
#include "config/config_manager.h"
#include "config/tables.h"
#include "game/buildings/wall_builds.h"
#include "game/flow/mercenary_update_action.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/framework/ui_manager.h"
#include "units/battle_fixture.h"

namespace {

class WallTest : public BattleFixture {
public:
    WallTest() { StartGame(); }

    static UI::Panels::MessageBoxPanel& Dialog() { return UI::GetUI<UI::Panels::MessageBoxPanel>(); }
};

TEST_F(WallTest, TheFirstBlowOfAFightOffersReinforcementsFiveTimesARun)
{
    // Four offers are already used, so accepting this one makes the fifth and last.
    Mode().Save->SetJinJiYuanJunCount(4);
    Wall().BeAttackPopup = true;
    Wound(Wall(), 1);
    ASSERT_TRUE(Dialog().Node().IsActive());
    // Runs the dialog's action in place of a click on its button.
    Spawn(Mode(), Dialog().OkAction());
    EXPECT_EQ(Cycle().MUpdateAction->UrgentCount, 15);
    EXPECT_EQ(Mode().Save->GetJinJiYuanJunCount(), 5);

    // Index tells whether the dialog was shown again. The first blow finds the offer already made;
    // the second sets the flag anew, but all five are used up.
    const int showings = Dialog().Index;
    Wound(Wall(), 1);
    Wall().BeAttackPopup = true;
    Wound(Wall(), 1);
    EXPECT_EQ(Dialog().Index, showings);
}

TEST_F(WallTest, TheTutorialsReinforcementsAreFree)
{
    Mode().Save->SetIsTutorial(true);
    Wall().BeAttackPopup = true;
    Wound(Wall(), 1);
    Spawn(Mode(), Dialog().OkAction());
    EXPECT_EQ(Cycle().MUpdateAction->UrgentCount, 15);
    // The same 15 arrive, yet none of the run's five offers is spent.
    EXPECT_EQ(Mode().Save->GetJinJiYuanJunCount(), 0);
}

TEST_F(WallTest, AFallenWallStandsAgainWhenItIsHealed)
{
    Wound(Wall(), 1e6);
    // Strikes a wall that is already down, which must leave it down.
    Wound(Wall(), 1);
    EXPECT_TRUE(Wall().IsRealKilled());
    // Far more than the wall can hold, so its health has to stop at the configured maximum.
    Wall().AddHealth(2'000'000);
    Step(2);
    EXPECT_FALSE(Wall().IsKilled());
    EXPECT_EQ(HealthOf(Wall()), Manager::ConfigManager::Instance().Global().MuChengQiangHealth);
}

TEST_F(WallTest, ASiteCollapsesIntoTheBrokenWallOfItsStage)
{
    const Vec2i tile(Mode().YesStageXTile[1], 3);
    Mode().PutNewBuild(Row("168"), tile, false)->SetStage(GBuildStage::Build);
    FightChengQiangDefault& site = Wall();
    ASSERT_EQ(HealthOf(site), 1);
    // The site has 1 health and falls at the first blow; the second must not make it collapse
    // twice.
    Wound(site, 1);
    Wound(site, 1);
    Step(2);
    ASSERT_TRUE(BuildingAt(tile));
    EXPECT_EQ(BuildingAt(tile)->Info, &GameModeDefault::GetDefaultStageChengQiang(1));
    // With the site gone, Wall() is again the one in the first stage's column.
    EXPECT_EQ(Wall().Build()->XY.x, Mode().YesStageXTile[0]);
}

TEST_F(WallTest, AThickWallIsStrongerAndRepairsItselfWhenTheRunCanPay)
{
    const int plainHealth = Wall().GetBloodValue();
    EXPECT_TRUE(Wall().GetRepairCost().empty());
    Mode().AddGTigs("test", "加厚城墙1");
    Wall().Rebirth();
    // Half as strong again, rounded up: 1001 would become 1502.
    EXPECT_EQ(HealthOf(Wall()), std::ceil(plainHealth * 1.5));

    // Takes two thirds of the thickened health, so the wall is damaged but stands.
    Wound(Wall(), static_cast<float>(plainHealth));
    // One short of the 20 that the repair asks for, so only the toast appears.
    SetStock("Wood", 19);
    Wall().TryAutoRepair();
    RunFor(1.6f);
    EXPECT_EQ(ToastText(), "资源不足，无法自动修复城墙（需要20" + Manager::GameTables().TBResource["Wood"].Name + "）");

    SetStock("Wood", 20);
    Wall().TryAutoRepair();
    RunFor(1.6f);
    EXPECT_EQ(HealthOf(Wall()), Wall().GetBloodValue());
    EXPECT_LT(Mode().Save->GetResource("Wood"), 20);
}

} // namespace
