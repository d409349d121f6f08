/*
 * Checks which techs and skill cards a run offers, keeps and applies, how research from outside a
 * run reaches it, and how costs, icons and difficulties depend on the country. Most tests start a
 * game through the fixture, change its mode or save, and read both back. The country test needs no
 * game and builds its table row by hand.
 */
#include "config/config_manager.h"
#include "game/mode/country_helper.h"
#include "game/mode/game_tools.h"
#include "services/app_save_manager.h"
#include "support/game/game_fixture.h"

namespace {

using Manager::GameTables;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using Techs = GameFixture;

// Returns a reference into the table, not a copy, because the tests compare row addresses with the
// pointers that the mode holds.
const cfg::data::Techs& Tech(std::string_view key)
{
    return GameTables().TBTechs[key];
}
const cfg::data::MSkillCard& Card(std::string_view key)
{
    return GameTables().TBMSkillCard[key];
}

TEST_F(Techs, AnUpgradeReplacesItsPredecessorAndForeignTechsStayOff)
{
    GameModeDefault& mode = StartGame();
    for (const char* key : {"民宅扩建1", "梯田", "民宅扩建2", "民宅扩建2"})
        mode.OnSaveTechAndUpdate(Tech(key));
    // Four calls leave three entries, since the repeated tech is saved once. The replaced upgrade
    // stays in this history and leaves only TechEnables.
    EXPECT_THAT(mode.Save->GetKeJis(), ElementsAre("民宅扩建1", "梯田", "民宅扩建2"));
    EXPECT_THAT(mode.TechEnables, ElementsAre(&Tech("民宅扩建2")));
    EXPECT_FALSE(mode.HasTouch({&Tech("民宅扩建1"), &Tech("梯田")}));
}

TEST_F(Techs, AreOfferedWhenAllConditionsOfOneAlternativeHold)
{
    GameModeDefault& mode = StartGame();
    cfg::data::Techs tech;
    // Semicolons part alternatives and commas the conditions within one; spaces are ignored and
    // the blank alternative is dropped, which leaves three.
    tech.Unlock = " Tech: 农舍 , Stage : 3 ; ;Moon:full,Stage:1;Stage:5";
    EXPECT_EQ(GameTools::GetTechUnlocks(tech).size(), 3U);
    // The index counts from zero, so 2 meets "Stage : 3" and only the tech is still wanting.
    mode.Save->SetStageIndex(2);
    EXPECT_FALSE(mode.IsAllowInactiveTech(tech));
    mode.OnSaveTechAndUpdate(Tech("农舍"));
    EXPECT_TRUE(mode.IsAllowInactiveTech(tech));
    mode.Save->SetStageIndex(1);
    EXPECT_FALSE(mode.IsAllowInactiveTech(tech));

    // 农舍 is absent because it was researched above, 魔法小屋 because nothing has unlocked it yet.
    EXPECT_THAT(mode.GetUnlockedAndInactiveTechs(), Not(Contains(testing::AnyOf(&Tech("农舍"), &Tech("魔法小屋")))));
    mode.AddUnlockTechs("statue", Tech("魔法小屋"));
    EXPECT_THAT(mode.GetUnlockedAndInactiveTechs(), Contains(&Tech("魔法小屋")));
}

TEST_F(Techs, CardsStackOrArePlayedOnce)
{
    GameModeDefault& mode = StartGame();
    EXPECT_THAT(mode.GetUnlockedMSkillCards(), Not(Contains(&Card("熔核"))));
    const int casts = mode.Save->GetAbilityPoint().GetOr("AS_WanJia_HuoQiu");
    for (const char* key : {"炽热", "炽热", "爆裂", "爆裂", "火球次数"})
        mode.OnSaveMSkillCardAndUpdate(Card(key));

    // Five plays leave three entries: 炽热 stacks, the second 爆裂 is ignored, and 火球次数 goes into the
    // ability points instead.
    EXPECT_THAT(mode.Save->GetMSkillCard(), ElementsAre("炽热", "炽热", "爆裂"));
    EXPECT_EQ(mode.MSkillCardTriggers.At(&Card("炽热")).size(), 2U);
    EXPECT_FALSE(mode.MSkillCardEnables.Contains(&Card("火球次数")));
    EXPECT_GT(mode.Save->GetAbilityPoint().GetOr("AS_WanJia_HuoQiu"), casts);
    EXPECT_THAT(mode.GetUnlockedMSkillCards(), testing::AllOf(Contains(&Card("熔核")), Not(Contains(&Card("爆裂")))));
}

TEST_F(Techs, LaterResearchReachesASavedRunOnlyWhenImmediateAndTheTutorialNever)
{
    // Saved before any research is added, so whatever the loaded run holds came in on loading.
    const std::string saved = StartGame().GetSaveData();
    std::vector<std::string> immediate;
    for (const auto& research : GameTables().TBTechsOutsider.DataList) {
        AppSaveManager::Instance().AddTechOutsider(research.Key);
        if (research.IsImmediately)
            immediate.push_back(research.Key);
    }
    EXPECT_EQ(LoadGame(saved).Save->GetTechsOutsiders(), immediate);
    EXPECT_EQ(StartGame().Save->GetTechsOutsiders().size(), GameTables().TBTechsOutsider.DataList.size());
    EXPECT_THAT(StartGame({.IsShowUI = false, .IsTutorial = true}).Save->GetTechsOutsiders(), ElementsAre("援军"));
}

TEST(CountryRules, CostsIconsAndDifficultiesFallBackOnTheKingdoms)
{
    cfg::data::Build row;
    row.Cost = {{"Wood", 15}};
    row.HuaXiaCost = {{"Stone", 4}};
    row.Country = {"王国", "华夏", "维京"};
    row.Icon = {"Plain", "Tiled"};
    EXPECT_EQ(&CountryHelper::GetBuildCostList(row, "华夏"), &row.HuaXiaCost);
    EXPECT_EQ(&CountryHelper::GetBuildCostList(row, "汗国"), &row.Cost);
    // Half of 15 is 7.5, which is cut down to 7.
    EXPECT_EQ(GameTools::Ratio(row.Cost, 50).at(0).Value, 7);
    // Icons pair with countries by position. 维京 is third with only two icons, and 汗国 is not
    // listed, so both take the first.
    EXPECT_EQ(BuildTools::GetIcon(row, "华夏"), "Tiled");
    EXPECT_EQ(BuildTools::GetIcon(row, "维京"), "Plain");
    EXPECT_EQ(BuildTools::GetIcon(row, "汗国"), "Plain");
    // A difficulty without a country prefix belongs to 王国 alone.
    EXPECT_TRUE(CountryHelper::IsDifficultyMatchCountry("简单", "王国"));
    EXPECT_FALSE(CountryHelper::IsDifficultyMatchCountry("维京简单", "王国"));
    EXPECT_FALSE(CountryHelper::IsDifficultyMatchCountry("简单", "维京"));
}

} // namespace
