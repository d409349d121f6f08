/*
 * Follows a building from being chosen to standing on its tile: markers, preview, payment,
 * construction, walls and buying back what was smashed. Choose and Hover raise events on the bus,
 * as Drop does its work through the fixture, and the results are read from the board, the stock
 * and the last toast. Afford sets the stock to exactly one price, so a single drop uses it up and
 * a refused one is seen from an untouched amount.
 */
#include "config/config_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/mode_events.h"
#include "foundation/events/ui_events.h"
#include "game/board/g_tooltip_block.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/game_tools.h"
#include "mode/empty_town.h"

namespace {

using Marker = Game::Block::GTooltipBlock::TypeBlock;
using testing::Contains;
using testing::Not;

struct Placement : EmptyTown {
    using EmptyTown::EmptyTown;

    static void Choose(std::string_view key) { Event::Bus().TriggerEvent(Event::GameShowTooltips{.Info = &Row(key)}); }

    static void Hover(std::string_view key, Vec2 world)
    {
        Event::Bus().TriggerEvent(Event::GamePlaceBuild{.Info = &Row(key), .World = world});
    }

    // Sets the amounts and does not add to them, so whatever was in stock of these resources
    // before is lost.
    static void Afford(std::string_view key)
    {
        for (const auto& item : GameTools::GetCost(Row(key)))
            SetStock(item.Key, item.Value);
    }

    // Gives an empty string where BuildingAt finds nothing, so a test can compare any tile without
    // checking it first.
    static std::string KeyAt(Vec2i tile) { return BuildingAt(tile) ? BuildingAt(tile)->Info->Key : ""; }
};

using NoGame = GameFixture;

struct CoastPlacement : Placement {
    CoastPlacement() : Placement("维京") {}
};

TEST_F(Placement, ADropPaysReplacesTheLandAndStartsConstruction)
{
    std::string trace;
    // An event without Info is about bare land. The trace therefore shows that land leaves before
    // the house comes, and returns after the house has gone.
    Event::Bus().AddListener<Event::RemoveBuildEvent>(
        [&](const auto& gone) { trace += gone.Info ? "-house " : "-land "; });
    Event::Bus().AddListener<Event::AddBuildEvent>(
        [&](const auto& come) { trace += come.Info ? "+house " : "+land "; });
    Afford("101");
    Drop("101", {2, 2});
    EXPECT_EQ(Stock("Wood"), 0);
    EXPECT_EQ(BuildingAt({2, 2})->Stage(), GBuildStage::Build);

    // The first drop spent exactly what Afford had set, so this one fails for want of wood
    // although its tile is free.
    Drop("101", {2, 3});
    EXPECT_EQ(ToastText(), "资源不足无法放置");
    Mode().RemoveBuild(*BuildingAt({2, 2}));
    EXPECT_EQ(trace, "-land +house -house +land ");
}

TEST_F(Placement, ARefusedDropCostsNothing)
{
    Place("161", {0, 1});
    Afford("113");
    const int wood = Stock("Wood");
    // The price is in stock, so the tiles alone cause the refusals: (3, 3), for example, has no
    // 161 beside it and (0, 1) is taken. These refusals are silent, unlike the one for lack of
    // resources.
    for (const Vec2i& tile : {Vec2i(3, 3), Vec2i(0, 1), Vec2i(0, 0), Vec2i(-3, 2)})
        Drop("113", tile);
    EXPECT_EQ(Stock("Wood"), wood);
    EXPECT_TRUE(Mode().GetBuildsByInfo("113").empty());
    EXPECT_EQ(ToastText(), "");
}

TEST_F(Placement, ARowThatMakesNoBuildingIsNeitherShownNorPut)
{
    cfg::data::Build row = Row("101");
    // The row is a copy with another script name, so the shared table stays as it was for other
    // tests.
    row.Script = "GBuildBlockNone";
    Afford("101");
    const std::size_t objects = Mode().BuildBlock->Children().size();
    Event::Bus().TriggerEvent(Event::GamePlaceBuild{.Info = &row, .World = Vec2(2, 2)});
    EXPECT_FALSE(Mode().TempBuild);
    // The same event with IsPlace set means a drop; without it, it only moves the preview.
    Event::Bus().TriggerEvent(Event::GamePlaceBuild{.Info = &row, .World = Vec2(2, 2), .IsPlace = true});
    EXPECT_EQ(KeyAt({2, 2}), "");
    EXPECT_EQ(Stock("Wood"), GameTools::GetCost(row).front().Value);
    Step();
    // Compared after a step, the number of children shows that neither the preview nor the drop
    // has left an object behind.
    EXPECT_EQ(Mode().BuildBlock->Children().size(), objects);
}

// No game runs here, so there is no stock to compare a price with. Any cost counts as too much,
// and an empty cost list still passes.
TEST_F(NoGame, OnlyWhatCostsNothingIsAffordable)
{
    cfg::data::Build free = Row("101");
    free.Cost.clear();
    EXPECT_FALSE(GameTools::IsAmpleResource(Row("101")));
    EXPECT_TRUE(GameTools::IsAmpleResource(free));
}

TEST_F(Placement, MarkersAndThePreviewShowWhereABuildingMayGo)
{
    Choose("113");
    // Camp 113 accepts either 161 or 162 as its neighbour and neither stands yet, so the message
    // names both.
    EXPECT_EQ(ToastText(), Row("161").Name + "，" + Row("162").Name + "周围没有空地。");

    Place("161", {1, 3});
    Place("165", {2, 4});
    Mode().AddBuildRecommend("advice", {"113", "Cross", {"165"}});
    Mode().UpdateBuildRecommendCache();
    Choose("113");
    // (2, 3) touches the 161 and the recommended 165, (0, 3) touches the 161 alone, and (3, 3)
    // touches neither, which gives the three kinds of marker.
    EXPECT_EQ(Mode().GetBlockInfo(2, 3).Tooltip->Type, Marker::Green);
    EXPECT_EQ(Mode().GetBlockInfo(0, 3).Tooltip->Type, Marker::Yellow);
    EXPECT_EQ(Mode().GetBlockInfo(3, 3).Tooltip->Type, Marker::Forbid);

    Hover("113", {3, 3});
    EXPECT_FALSE(Mode().TempBuild->Node().IsActive());
    // The point (1.2, 2.3) belongs to tile (1, 2), below the 161. The preview must sit on the tile
    // itself and not follow the pointer.
    Hover("113", {1.2f, 2.3f});
    EXPECT_TRUE(Mode().TempBuild->Node().IsActive());
    EXPECT_EQ(Mode().TempBuild->Node().Position(), Vec3(1, 2, 0));
    Step();
    Ui.TakePictures("placement");
    Event::Bus().TriggerEvent<Event::GameHideTooltips>();
    EXPECT_FALSE(Mode().TempBuild);
}

TEST_F(CoastPlacement, TheShoreIsForDocks)
{
    Place("1601", {1, 0});
    // With the price in stock, the refusal that follows can only be due to the tile.
    Afford("101");
    Drop("101", {1, 1});
    EXPECT_EQ(ToastText(), "该位置只能建造渔民小屋、钓鱼码头、劫掠码头或贸易码头");
    Afford("1602");
    Drop("1602", {1, 1});
    EXPECT_EQ(KeyAt({1, 1}), "1602");
}

TEST_F(Placement, AWallGoesOntoTheFirstBrokenOneAndOpensTheNextStage)
{
    Afford("166");
    Drop("166", {11, 3});
    Drop("166", {8, 5});
    EXPECT_EQ(KeyAt({11, 3}), "170");
    // A wall fills its whole column, so the drop at (8, 5) and this lookup at (8, 0) both lead to
    // the wall whose own tile is (8, 3).
    EXPECT_EQ(BuildingAt({8, 0})->XY, Vec2i(8, 3));
    EXPECT_EQ(Mode().GetChengQiang(false)->XY.x, 8);
    // With true the wall under construction at x 8 is passed over, and the answer stays the one at
    // x 4.
    EXPECT_EQ(Mode().GetChengQiang(true)->XY.x, 4);
    Choose("166");
    EXPECT_EQ(ToastText(), "目前已有城墙正在建造中。");

    // Finishing the wall, not dropping it, opens the stage and puts 168 in place of 166 among the
    // available buildings.
    BuildingAt({8, 3})->BuildSuccess();
    EXPECT_EQ(Mode().Save->GetStageIndex(), 1);
    EXPECT_THAT(Mode().GetAvailableBuildings(), testing::AllOf(Contains(&Row("168")), Not(Contains(&Row("166")))));

    // Land comes a tile at a time, and must not bury what the player has built meanwhile.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Mode().GetBlockInfo(5, 1).Build); }));
    Afford("101");
    Drop("101", {5, 2});
    RunFor(3);
    EXPECT_EQ(KeyAt({5, 2}), "101");
    EXPECT_EQ(KeyAt({4, 0}), "1211");
    EXPECT_TRUE(Mode().IsAllowPlaced(4, 3));
    EXPECT_TRUE(Mode().GetBlockInfo(7, 5).Build);
    Ui.TakePictures("second-stage");
}

TEST_F(Placement, ASmashedBuildingIsBoughtAgainUnlessItsTileWasTakenOrItsNeighbourIsGone)
{
    SetStock("Wood", 100);
    // The two flags make this a smashed building, which is bought again about a second later; the
    // 1.1 seconds below are enough for that.
    Mode().RemoveBuild(Place("101", {0, 1}), true, true);
    Mode().RemoveBuild(Place("113", {0, 3}), true, true);
    // Neither building can come back: 165 now stands on the tile of the 101, and the 113 has no
    // 161 or 162 beside it. Nothing may be paid or announced for them.
    Place("165", {0, 1});
    RunFor(1.1f);
    EXPECT_EQ(KeyAt({0, 1}), "165");
    EXPECT_EQ(Stock("Wood"), 100);
    EXPECT_EQ(ToastText(), "");

    Mode().RemoveBuild(Place("101", {0, 2}), true, true);
    RunFor(1.1f);
    const int price = Row("101").Cost.at(0).Value;
    EXPECT_EQ(KeyAt({0, 2}), "101");
    EXPECT_EQ(Stock("Wood"), 100 - price);
    EXPECT_EQ(ToastText(), fmt::format("自动消耗{}{}修复民宅", price, Manager::GameTables().TBResource["Wood"].Name));
}

TEST_F(Placement, EachStandingBuildingAnswersOneRecommendation)
{
    // The list may name a row several times, so entries are counted and not merely looked for.
    const auto recommended = [](std::string_view key) {
        return std::ranges::count(Mode().GetRecommendBuildings(), &Row(key));
    };
    const auto camps = recommended("113");
    ASSERT_GT(camps, 0);
    Place("113", {0, 1});
    EXPECT_EQ(recommended("113"), camps - 1);
    EXPECT_EQ(recommended("166"), 1);

    // A level without recommendations of its own falls back to this fixed list of four.
    Mode().Save->SetLevel("None");
    EXPECT_THAT(Mode().GetRecommendBuildings(),
                testing::ElementsAre(&Row("101"), &Row("102"), &Row("121"), &Row("154")));
}

TEST_F(Placement, EachStageAllowsOneMoreGovernmentOffice)
{
    Mode().Save->SetCountry("华夏");
    EXPECT_THAT(Mode().GetAvailableBuildings(), Contains(&Row("1506")));
    Place("1506", {0, 1});
    EXPECT_THAT(Mode().GetAvailableBuildings(), Not(Contains(&Row("1506"))));
    Mode().SetStageIndex(2, false);
    // The first stage allows one office and two stages later three are allowed. One stands, so two
    // may still be built.
    EXPECT_EQ(Mode().GuanFuBuildableCount(), 2);
}

} // namespace
