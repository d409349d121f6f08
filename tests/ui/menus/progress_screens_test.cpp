/*
 * Plays the achievement, skin and research screens with a veteran's profile and checks that each
 * purchase, reward or refund moves the right amounts once. The tests set the purse or the profile
 * directly, act through taps, then compare three things: what the screen shows, the purse in
 * memory and the profile as stored. Prices come from the game's tables where a test needs the
 * exact sum.
 */
#include "config/config_manager.h"
#include "engine/widgets/rect_transform.h"
#include "support/game/menu_fixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using ProgressScreens = MenuFixture;

// Builds the name of a node in the research panel from its table key, as in TechOutsiderItem[格挡],
// so that a path to its button can be appended.
std::string Node(std::string_view key)
{
    return fmt::format("TechOutsiderItem[{}]", key);
}

TEST_F(ProgressScreens, AnAchievementPaysOnceAndMovesToTheEndOfItsGroup)
{
    LaunchAsVeteran();
    // With 04 received beforehand, the stored list shows that a new entry is appended: 04 stays
    // before 01, in order of receipt and not of number.
    Profile().GetAchievementReceives().push_back("04_无所不知");
    Ui.TapText("成就");
    EXPECT_THAT(UiDriver::AllText("AchievementPanel/Group"), StartsWith("成长\n初出茅庐"));
    Ui.TakePictures("AchievementPanel");

    Ui.Tap("AchievementPanel/Reward");
    EXPECT_EQ(ToastText(), "领取成功");
    EXPECT_EQ(Purse(), std::pair(15, 15));
    EXPECT_THAT(StoredProfile().AchievementReceives.value(), ElementsAre("04_无所不知", "01_初出茅庐"));
    EXPECT_THAT(UiDriver::AllText("AchievementPanel/Group"), StartsWith("成长\n小有所成"));
    EXPECT_FALSE(UiDriver::IsShown("AchievementPanel/Reward"));
    RunFor(0.2f);
    EXPECT_EQ(UiDriver::Text("AchievementPanel/GongXun"), "15");
    // After 0.2 seconds the counter already reads 15 and is still enlarged by its animation, so
    // the scale has to be checked at this moment.
    EXPECT_GT(UiDriver::Control("AchievementPanel/GongXun/Text").LocalScale().x, 1.1f);
}

TEST_F(ProgressScreens, ASkinIsBoughtOnlyWithEnoughOfBothCurrencies)
{
    LaunchAsVeteran();
    const auto& skin = Manager::GameTables().TBStrengthenSkin.DataList.front();
    Profile().GetResource().Clear();
    // The purse is one RongYu short of the price, and an equal purse after the refusal shows that
    // the other currency was not taken either. The one added later makes the sum exact, so the
    // purchase leaves 0 of both.
    Profile().AddResource(skin.Cost);
    Profile().AddResource("RongYu", -1);
    const auto before = Purse();
    Ui.TapText("皮肤");
    Ui.Tap("StrengthenSkinItem/Buy");
    EXPECT_EQ(ToastText(), "资源不足");
    EXPECT_EQ(Purse(), before);

    Profile().AddResource("RongYu", 1);
    Ui.Tap("StrengthenSkinItem/Buy");
    EXPECT_EQ(Purse(), std::pair(0, 0));
    EXPECT_THAT(StoredProfile().StrengthenSkins.value(), ElementsAre(skin.Key));
    EXPECT_THAT(UiDriver::AllText("StrengthenSkinItem"), HasSubstr("已激活"));
    RunFor(3);
    Ui.TakePictures("StrengthenSkinPanel");
}

TEST_F(ProgressScreens, EveryResearchNodeLiesToTheRightOfItsParentsAndCanBeBought)
{
    LaunchAsVeteran();
    Ui.TapText("研究");
    EXPECT_EQ(UiDriver::Text("TechsOutsiderPanel/Progress"), "研究总进度: 0%");
    EXPECT_FALSE(UiDriver::IsShown(Node("更强援军1") + "/研究"));
    EXPECT_FALSE(IsUsable(Node("格挡") + "/研究"));
    Ui.TakePictures("TechsOutsiderPanel");
    Ui.Tap("TechsOutsiderPanel/close");

    const auto& rows = Manager::GameTables().TBTechsOutsider.DataList;
    // The purse gets exactly the sum of all costs, so ending at 0 and 0 with the progress at 100%
    // means that the nodes were charged once, at their prices.
    Profile().GetResource().Clear();
    for (const auto& row : rows)
        Profile().AddResource(row.Cost);
    Ui.TapText("研究");
    // Buying in table order works only while a node's row stands after a parent that unlocks it;
    // placed earlier, it would have no button to tap yet.
    for (const auto& row : rows) {
        for (const std::string& parent : row.Parents)
            EXPECT_GT(UiDriver::Target(Node(row.Key)).Point.x, UiDriver::Target(Node(parent)).Point.x) << row.Key;
        Ui.Tap(Node(row.Key) + "/研究");
        if (row.Key == "烈焰精通") {
            EXPECT_TRUE(IsUsable(Node("治愈精通") + "/研究")) << "one of two parents is enough";
        } else if (row.Parents.size() == 2) {
            RunFor(3);
            Ui.TakePictures("TechsOutsiderPanel-Merge");
        }
    }
    EXPECT_EQ(UiDriver::Text("TechsOutsiderPanel/Progress"), "研究总进度: 100%");
    EXPECT_EQ(Purse(), std::pair(0, 0));
}

TEST_F(ProgressScreens, AResetRefundsOnlyWhatActsOnRunningGames)
{
    LaunchAsVeteran();
    // Set directly, so nothing is paid for them. The reset gives back 8 RongYu and 5 GongXun,
    // which bring the purse to 10 and 18, and 市场 is left researched.
    Profile().GetTechOutsiders() = {"援军", "市场", "更强援军1"};
    Ui.TapText("研究");
    Ui.Tap("TechsOutsiderPanel/Reset");
    EXPECT_THAT(UiDriver::Text("MessageBoxPanel/Context"),
                HasSubstr(R"(包含8<sprite name="RongYu">和5<sprite name="GongXun">)"));
    Ui.TapText("取消");
    EXPECT_EQ(Profile().GetTechOutsiders().size(), 3);

    Ui.Tap("TechsOutsiderPanel/Reset");
    Ui.Tap("MessageBoxPanel/Line1/Button");
    EXPECT_EQ(Purse(), std::pair(10, 18));
    EXPECT_THAT(StoredProfile().TechOutsiders.value(), ElementsAre("市场"));
    EXPECT_TRUE(IsUsable(Node("援军") + "/研究"));
}

} // namespace
