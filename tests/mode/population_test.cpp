/*
 * Checks how people are added, lost, housed and put to work, and how recipes are planned. The town
 * tests change capacity or counts on the mode and compare the two population attributes or the
 * workers of single buildings. The recipe test needs no game: small cooks share a string as their
 * table, so the order of its letters shows the order in which the planner called them.
 */
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/recipe_updates_processor.h"
#include "gas/game/attribute_sets.h"
#include "mode/empty_town.h"

namespace {

using People = std::pair<float, float>;

struct Population : EmptyTown {
    static People Now()
    {
        return {Mode().Attribute().GJuMin.CurrentValue(), Mode().Attribute().GShiBing.CurrentValue()};
    }
};

TEST_F(Population, GrowsByTheGivenOrderAndLosesSoldiersFirst)
{
    struct Case {
        int Count;
        std::vector<std::string> Order;
        People Expected;
    };
    // Every case starts from 6 and 2 with room for 10 and 5. Raising the total to 13 with 102
    // first fills the soldiers from 2 to 5 and gives the other two to GJuMin. Lowering it to 4
    // takes both soldiers before two others. An empty order lets nobody grow.
    const Case cases[] = {
        {12, {"101"}, {10, 2}}, {9, {"102"}, {6, 3}}, {13, {"102"}, {8, 5}}, {99, {"1401"}, {10, 5}},
        {12, {}, {6, 2}},       {7, {"101"}, {6, 1}}, {4, {"101"}, {4, 0}},  {-3, {"101"}, {0, 0}},
    };
    AddCapacity(0, 5, 0);
    for (const Case& test : cases) {
        Mode().SetJuMinCount(6);
        Mode().SetShiBingCount(2);
        const auto growth = Mode().SetRenKo(test.Count, test.Order);
        EXPECT_EQ(Now(), test.Expected) << test.Count;
        EXPECT_EQ(growth.IsJuMinGrown, test.Expected.first > 6);
        EXPECT_EQ(growth.IsShiBingGrown, test.Expected.second > 2);
    }
}

TEST_F(Population, ChangesOfAFrameCostOneTrimWhichMakesSoldiersOfTheHomeless)
{
    int trims = 0;
    Mode().UpdateRenKoEvent += [&] { ++trims; };
    // Room is taken away before soldier room is added. If each call trimmed at once, those who
    // become soldiers here would already be lost.
    AddCapacity(-6, 0, 0);
    AddCapacity(0, 20, -2);
    Step(3);
    EXPECT_EQ(trims, 1);
    EXPECT_EQ(Now(), People(4, 4));
}

TEST_F(Population, TheLowestPriorityGivesUpItsWorkersFirst)
{
    const GBuildBlockAchieve& hut = Place("154", {0, 1});
    const GBuildBlockAchieve& workshop = Place("153", {0, 2});
    const GBuildBlockAchieve& field = Place("121", {0, 3});
    // The order of priority differs from the order of building on purpose, so the result cannot
    // come from the latter.
    Mode().Save->SetBuildAllocInts({&Row("121"), &Row("154"), &Row("153")});
    Step(2);
    ASSERT_EQ(Mode().IdleJuMinPopulation(), 4);

    Mode().SetRenKo(3);
    // Three people are shared out down the list: 121 keeps 2, 154 gets 1, and nobody is left for
    // 153.
    EXPECT_THAT((std::array{field.JuMinWorker(), hut.JuMinWorker(), workshop.JuMinWorker()}),
                testing::ElementsAre(2, 1, 0));
    EXPECT_EQ(Mode().IdleJuMinPopulation(), 0);
}

TEST_F(Population, HousesAndBarracksFillInTheOrderTheyWereBuilt)
{
    const GBuildBlockAchieve& firstHouse = Place("101", {0, 1});
    const GBuildBlockAchieve& barracks = Place("102", {0, 2});
    const GBuildBlockAchieve& secondHouse = Place("101", {0, 3});
    // Three more than the first house holds, so it must be full and the second must hold 3. The
    // barracks built between them take none of these people.
    Mode().SetJuMinCount(firstHouse.JuMinMax() + 3);
    Mode().SetShiBingCount(4);
    EXPECT_EQ(Mode().GetZhuFangRenShuCount(firstHouse), firstHouse.JuMinMax());
    EXPECT_EQ(Mode().GetZhuFangRenShuCount(secondHouse), 3);
    EXPECT_EQ(Mode().GetZhuFangRenShuCount(barracks), 0);
    for (const char* country : {"王国", "华夏", "维京"}) {
        Mode().Save->SetCountry(country);
        EXPECT_EQ(Mode().GetJunYingRenShuCount(barracks), 4);
    }
}

TEST_F(Population, SpareFoodSpeedsGrowthByHalfItsPercentage)
{
    const float before = Mode().Attribute().GJuMinUpdateXiaoLv.CurrentValue();
    AddCapacity(0, 0, 5);
    // Only the difference is checked, so other bonuses do not matter: 5 more food adds 25.
    EXPECT_FLOAT_EQ(Mode().Attribute().GJuMinUpdateXiaoLv.CurrentValue() - before, 25);
}

TEST_F(Population, DependentFoodsAreFoundThroughThoseOutOfStock)
{
    Mode().Attribute().InitGSanMingZhi(1);
    EXPECT_THAT(Mode().GetAllFoodsDepend({"XiaoMai"}), testing::ElementsAre("SanMingZhi"));
}

/// Makes its dish once, as soon as its ingredient is on the table.
struct Cook : Engine::Object, IMRecipeUpdates {
    Cook(std::string& table, int weight, std::string needs, char dish)
        : Table(table), Weight(weight), Needs(std::move(needs)), Dish(dish)
    {
    }

    int GetWeight() override { return Weight; }
    void OnClearRecipes() override { std::erase(Table, Dish); }
    bool OnMakeRecipes() override
    {
        // The dish must not be on the table yet. Otherwise a cook would report success in every
        // pass and planning would never end.
        const bool canCook = Engine::Contains(Table, Needs) && Table.find(Dish) == std::string::npos;
        if (canCook)
            Table += Dish;
        return canCook;
    }

    // Shared by all cooks of a test and not owned, so the string must outlive them.
    std::string& Table;
    int Weight;
    std::string Needs;
    char Dish;
};

TEST(RecipePlanning, GoesByWeightAndRepeatsUntilNothingMoreCanBeCooked)
{
    std::string table;
    Cook bread(table, 5, "", 'b');
    Cook soup(table, 5, "", 's');
    Cook toast(table, 7, "b", 't');
    Cook cake(table, 6, "", 'c');
    MRecipeUpdatesProcessor planner;
    // Bread is queued twice but must count once.
    for (Cook* cook : {&bread, &soup, &toast, &cake, &bread})
        planner.Enqueue(*cook);
    planner.UpdateRecipes();
    // Toast has the greatest weight but finds no b in the first pass, which makes c, b and s. The
    // second pass adds t.
    EXPECT_EQ(table, "cbst");
    // Removing bread must also clear its dish, since no later update calls it. Toast then finds no
    // b, so only c and s remain.
    planner.Dequeue(bread);
    planner.UpdateRecipes();
    EXPECT_EQ(table, "cs");
}

} // namespace
