/*
 * Checks which neighbours a building needs before it may be placed, and what those neighbours mean
 * for it afterwards. Tests add limits, additions, removals, exclusions or recommendations to the
 * mode, rebuild the matching cache, and then ask for the resulting key groups or for a verdict on
 * a tile. A rule has no effect on these answers until its cache is rebuilt.
 */
#include "config/economy_records.h"
#include "game/buildings/g_build_block_builder.h"
#include "mode/empty_town.h"

namespace {

using Groups = std::vector<std::vector<std::string>>;

struct PlacementRules : EmptyTown {
    static bool Allows(std::string_view key, Vec2i tile) { return Mode().IsAllowPlaced(Row(key), tile); }

    // Rebuilds both caches first, so a test sees the rules that it has just added or removed.
    static Groups GroupsOf(std::string_view key)
    {
        Mode().UpdateExcludePutLimitCache();
        Mode().UpdateBuildLimitCache();
        return Mode().GetAdjacentBuilds(&Row(key))->All;
    }
};

TEST_F(PlacementRules, AGroupNeedsAllItsKeysAndAnyGroupWillDo)
{
    Mode().AddBuildLimit("sides", {"101", "Cross", {"161", "165"}});
    Mode().AddBuildLimit("around", {"101", "Square", {"163"}});
    Mode().UpdateBuildLimitCache();
    Place("161", {0, 3});
    Place("161", {2, 3});
    Place("165", {2, 4});
    // The 165 at (2, 4) touches (1, 3) only at a corner, which Cross does not count. Two 161
    // beside the tile do not make up for it.
    EXPECT_FALSE(Allows("101", {1, 3}));
    Place("165", {1, 4});
    EXPECT_TRUE(Allows("101", {1, 3}));

    EXPECT_FALSE(Allows("101", {2, 2}));
    // (3, 1) is a corner of (2, 2), which Square does count, so the second group is met although
    // the first still lacks 165.
    Place("163", {3, 1});
    EXPECT_TRUE(Allows("101", {2, 2}));
}

TEST_F(PlacementRules, AdditionsComeBeforeRemovalsAndExclusionsReachBoth)
{
    Mode().AddBuildLimitMins("less", {"113", "Cross", {"161", "163"}});
    Mode().AddBuildLimitAdd("more", {"113", "Cross", {"163", "164"}});
    // Additions join every group, giving 161, 163, 164 and 162, 163, 164. Taking away 161 and 163
    // then leaves 164 and 162, 164.
    EXPECT_EQ(GroupsOf("113"), (Groups{{"164"}, {"162", "164"}}));
    Mode().AddExcludePutLimit("never", Row("113"), "164");
    // Without 164 the first group is empty. It is dropped, since a group that asks for nothing
    // would allow any tile.
    EXPECT_EQ(GroupsOf("113"), (Groups{{"162"}}));
    Mode().RemoveExcludePutLimit("never", Row("113"), "164");
    Mode().RemoveBuildLimitMins("less");
    Mode().RemoveBuildLimitAdd("more");
    EXPECT_EQ(GroupsOf("113"), (Groups{{"161"}, {"162"}}));
}

TEST_F(PlacementRules, AWarehouseServesEquipmentWorkshopsWhateverIsRemoved)
{
    EXPECT_EQ(GroupsOf("134"), (Groups{{"113"}, {"1102"}}));
    Mode().AddBuildLimitMins("less", {"134", "Square", {"113", "1102"}});
    EXPECT_EQ(GroupsOf("134"), (Groups{{"1102"}}));
}

TEST_F(PlacementRules, LinksPassNeighboursOnButNotToRecommendations)
{
    Mode().AddBuildRecommend("advice", {"113", "Cross", {"161"}});
    Mode().UpdateBuildRecommendCache();
    Place("161", {0, 3});
    Place("1101", {1, 3});
    GBuildBlockAchieve& crossroads = Place("1101", {2, 3});
    // The camp's tile reaches the 161 at (0, 3) through the two 1101 at (1, 3) and (2, 3).
    EXPECT_TRUE(Allows("113", {3, 3}));
    EXPECT_FALSE(Mode().IsBuildRecommend("113", {3, 3}));
    EXPECT_TRUE(Mode().IsBuildRecommend("113", {0, 4}));

    auto& camp = dynamic_cast<GBuildBlockBuilder&>(Place("113", {3, 3}));
    EXPECT_THAT(Mode().GetBuildsCross(camp), testing::Contains(&camp));
    Step(3);
    EXPECT_EQ(camp.JuMinWorker(), 2);
    // This breaks the chain to the 161, and one step later the camp has to give its workers back.
    Mode().RemoveBuild(crossroads);
    Step();
    EXPECT_FALSE(camp.IsAllowWorker());
    EXPECT_EQ(camp.JuMinWorker(), 0);
}

TEST_F(PlacementRules, OnlyTownBuildingsThatNoRuleAsksForAreExpendable)
{
    Place("121", {0, 1});
    Place("154", {0, 6});
    GBuildBlockBase* hut = &Place("154", {1, 1});
    EXPECT_EQ(Mode().GetCityBuilds().size(), 2U);
    // The 154 at (0, 6) has the same row as the hut, so it can only be its tile that keeps it out.
    EXPECT_THAT(Mode().GetCityNoBeReliedBuilds(), testing::ElementsAre(hut));
}

} // namespace
