/*
 * Follows buildings through construction, staffing, production, trade and demolition on the small
 * town of the fixture. Place and StartSite use rows of the real tables, while Raise builds from
 * rules stated in the test and has the building finished and staffed at once. RunFor and RunUntil
 * move time on, and most waits are chosen to end between two events so that exact counts can be
 * checked.
 */
#include "buildings/town_fixture.h"
#include "engine/animation/animator.h"
#include "game/buildings/place_countdown_effect.h"
#include "game/triggers/post_station.h"
#include "game/triggers/trigger_factory.h"

namespace {

using BuildingLife = TownFixture;

// Leaves the building under construction, unlike Raise, which finishes it immediately. The cast to
// a reference throws if the row makes a block of another type, so a wrong key fails the test at
// once.
GBuildBlockBuilder& StartSite(std::string_view key, Vec2i tile)
{
    GBuildBlockAchieve* site = GameFixture::Mode().PutNewBuild(GameFixture::Row(key), tile, false);
    site->SetStage(GBuildStage::Build);
    return dynamic_cast<GBuildBlockBuilder&>(*site);
}

} // namespace

TEST_F(BuildingLife, ASiteWaitsForItsCrewAndAFieldForItsFirstWorker)
{
    Place("101", {0, 1});
    const GBuildBlockBuilder& field = StartSite("121", {3, 5});
    RunFor(8);
    // The value is still 4 after 8 units of time without a workshop, and again below when a crew
    // has been assigned but has only just set out.
    EXPECT_EQ(field.CurBuildTime, 4);

    const auto& workshop = dynamic_cast<JianZhuGongFangBuild&>(Place("153", {0, 3}));
    // FenPei fills when the workshop assigns people to the site and is empty again once the site
    // is complete.
    ASSERT_TRUE(RunUntil([&] { return !workshop.FenPei.empty(); }));
    RunFor(1);
    EXPECT_EQ(field.CurBuildTime, 4);
    ASSERT_TRUE(RunUntil([&] { return field.Stage() == GBuildStage::Completion; }, 30));
    EXPECT_TRUE(workshop.FenPei.empty());

    ASSERT_TRUE(RunUntil([&] { return field.JuMinWorker() > 0; }));
    // Checked at the moment the first worker arrives, to show that the finished field grew nothing
    // while it stood unstaffed.
    EXPECT_EQ(Number("GXiaoMai"), 0);
    EXPECT_TRUE(RunUntil([] { return Number("GXiaoMai") > 0; }, 30));
}

TEST_F(BuildingLife, BuildingAgainStartsTheCountdownAfresh)
{
    GBuildBlockAchieve& heap = *Mode().PutNewBuild(Row("1301"), {3, 1}, false);
    heap.SetStage(GBuildStage::Build);
    RunFor(2.2f);
    // Restarts the stage partway. After another 2.5 the heap is still unfinished, and by 4.5 it is
    // complete. A countdown that had kept running would have finished by 4.5 from the first start,
    // but at the first check 2.2 + 2.5 = 4.7 have already passed.
    heap.SetStage(GBuildStage::Build);
    RunFor(2.5f);
    EXPECT_EQ(heap.Stage(), GBuildStage::Build);
    RunFor(2);
    EXPECT_EQ(heap.Stage(), GBuildStage::Completion);
}

TEST_F(BuildingLife, DemolishingWhilePeopleAreOnTheirWayHarmsNobody)
{
    Place("101", {0, 1});
    const auto& workshop = dynamic_cast<JianZhuGongFangBuild&>(Place("153", {0, 3}));
    GBuildBlockBuilder& doomedSite = StartSite("101", {3, 5});
    GBuildBlockAchieve& doomedField = Place("121", {3, 1});
    RunFor(2);
    // Both are removed while people are under way: a site with its crew assigned and a finished
    // field with workers coming. The workshop has to drop its assignment straight away.
    Mode().RemoveBuild(doomedSite);
    Mode().RemoveBuild(doomedField);
    EXPECT_TRUE(workshop.FenPei.empty());

    // A new site on the same tile can only be completed if the crew of the removed one is
    // available again. The wheat count of 0 shows that the removed field left no yield behind.
    const GBuildBlockBuilder& next = StartSite("101", {3, 5});
    EXPECT_TRUE(RunUntil([&] { return next.Stage() == GBuildStage::Completion; }, 30));
    EXPECT_EQ(Number("GXiaoMai"), 0);
}

TEST_F(BuildingLife, AWorkshopSaysWhyItIsIdleAndMakesUpAMissedPeriod)
{
    SetStock("Coal", 2);
    GBuildBlockBuilder& forge = Raise({{"BP_LT_ER", "1;Coal:1;Steel:1"}}, {1, 1});
    RunFor(5);
    // Two coal allow only two steel, however long the forge runs, and the icon then names the
    // reason.
    EXPECT_EQ(Stock("Steel"), 2);
    EXPECT_TRUE(forge.NoResourceEffect->IsActive());

    // No time passes between this call and the check: the new stock itself sets off the missed
    // period. It takes 2 coal from 5 and adds 2 steel to 2, leaving 3 and 4.
    SetStock("Coal", 5);
    EXPECT_EQ(std::pair(Stock("Coal"), Stock("Steel")), std::pair(3, 4));
    EXPECT_FALSE(forge.NoResourceEffect->IsActive());

    // Withdrawing the workers stops production and shows the icons, but IsSwitchedOn stays true,
    // as this is not the same as a pause through SetIsWorker.
    forge.SetIsAllowWorker(false);
    RunFor(3);
    EXPECT_EQ(Stock("Steel"), 4);
    EXPECT_TRUE(forge.NoXiangLin->IsActive() && forge.NoWorkerEffect->IsActive());
    EXPECT_TRUE(forge.IsSwitchedOn());
}

TEST_F(BuildingLife, TheHourglassRunsWithEachPeriodAndAnIconShowsTheYield)
{
    GBuildBlockBuilder& mine = Raise({{"B_LT_AR", "4;Iron:1"}}, {1, 1});
    const auto& hourglass = *mine.CountdownEffect;
    const auto tips = [&] { return mine.TipsRoot->GetComponentsInChildren<TipsBuildBlockResource>().size(); };
    // The period is 4, so at 3.9 the animation stands at 0.975, within the tolerance of 1, and
    // nothing has been yielded yet. The further 0.2 passes the end, which brings the flip and
    // exactly one icon.
    RunFor(3.9f);
    EXPECT_EQ(hourglass.CurAnim, "Countdown");
    EXPECT_NEAR(hourglass.animator->NormalizedTime(), 1, 0.06f);
    EXPECT_EQ(tips(), 0U);
    RunFor(0.2f);
    EXPECT_EQ(hourglass.CurAnim, "Flip");
    EXPECT_EQ(tips(), 1U);

    mine.SetIsWorker(false);
    EXPECT_EQ(hourglass.animator->Speed, 0);
}

TEST_F(BuildingLife, ARaidOfAnEmptyTownBringsPeopleUpToItsCapacity)
{
    Raise({{"B_S_劫掠", "1;1;100;1;30;1;Wood:1"}}, {1, 1});
    Mode().SetRenKo(25);
    // The first raid brings 15 people, from 25 to 40. The second adds only 10, as the town is then
    // full at 50.
    RunFor(1.1f);
    EXPECT_EQ(Mode().RenKo(), 40);
    RunFor(1);
    EXPECT_EQ(Mode().RenKo(), 50);
}

TEST_F(BuildingLife, AKitchenCooksWhatThereIsAndStopsWhenItIsGone)
{
    GBuildBlockAchieve& granary = Raise({{"B_S_AA", "JuMinMax:1;XiaoMai:100"}}, {1, 1});
    Raise({{"BP_S_FD", "2;MianBao"}}, {2, 1});
    // No time is run before this check: the kitchen cooks as soon as it is raised and staffed.
    // Once the granary is removed its wheat is gone, and the bread made from it goes as well.
    EXPECT_EQ(Number("GMianBao"), 4);
    EXPECT_LT(Number("GXiaoMai"), 100);

    Mode().RemoveBuild(granary);
    EXPECT_EQ(std::pair(Number("GMianBao"), Number("GXiaoMai")), std::pair(0.0f, 0.0f));
}

TEST_F(BuildingLife, APostStationPaysForEachSlotOnce)
{
    const GBuildBlockBuilder& station = Raise({{"B_驿站", "60;1:2"}}, {1, 1}, 3);
    const auto& slots = TriggerTools::Get<Game::Trigger::Build::TB_YiZhan>(station.Triggers)->YiZhanInfos;
    ASSERT_EQ(slots.size(), 3U);

    // Each slot costs 2. A stock of 5 pays for the first two and leaves 1, too little for the
    // third. With 20 only the third is still unpaid, so 18 remain; paying for all three again
    // would leave 14.
    SetStock("Ma", 5);
    EXPECT_EQ(Stock("Ma"), 1);
    EXPECT_TRUE(slots[1]->IsActivate && !slots[2]->IsActivate);
    EXPECT_TRUE(station.NoResourceEffect->IsActive());
    SetStock("Ma", 20);
    EXPECT_EQ(Stock("Ma"), 18);
}

TEST_F(BuildingLife, ASaleTakesItsShareOfTheWeekForEachCoinWhileThereIsEnough)
{
    cfg::data::PostStation offer;
    offer.Type = 1;
    offer.AResource = {"Resource", "Iron", "25"};
    offer.Gold = 10;
    const auto trade = std::make_shared<Game::Trigger::Game::TG_S_YiZhanDuiHuan>(
        std::make_shared<GameModeDefault::YiZhanInfo>(), offer);

    // Each coin costs 2 iron here. The first step sells 4 of the 7 for 2 coins, a later one 2 more
    // for a third coin, and the last iron is too little for another.
    SetStock("Iron", 7);
    trade->OnTEnable("TriggerGameBase");
    RunFor(1);
    EXPECT_EQ(std::pair(Stock("Iron"), Stock("HuangJin")), std::pair(3, 2));
    RunFor(12);
    EXPECT_EQ(std::pair(Stock("Iron"), Stock("HuangJin")), std::pair(1, 3));
}

TEST_F(BuildingLife, BoughtFoodLeavesTheKitchensWhenTheGoldRunsOut)
{
    Raise({{"BP_S_FD", "2;MianBao"}}, {2, 1});
    cfg::data::PostStation offer;
    offer.Type = 2;
    offer.AResource = {"Food", "XiaoMai", "60"};
    offer.Gold = 60;
    const auto trade = std::make_shared<Game::Trigger::Game::TG_S_YiZhanDuiHuan>(
        std::make_shared<GameModeDefault::YiZhanInfo>(), offer);

    // Three coins keep the wheat coming past the first check at 1.5 but not until the second at
    // 3.5. By then the bread cooked from it must be gone too.
    SetStock("HuangJin", 3);
    trade->OnTEnable("TriggerGameBase");
    RunFor(1.5f);
    EXPECT_EQ(Number("GMianBao"), 4);
    RunFor(2);
    EXPECT_EQ(std::pair(Number("GMianBao"), Number("GXiaoMai")), std::pair(0.0f, 0.0f));
}
