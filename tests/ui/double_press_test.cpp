/*
 * Clicks buttons twice in quick succession and checks that rewards, prices, refunds and exits take
 * effect a single time. TapTwice queues the raw pointer events for two clicks at one point, and
 * TapThroughLoading goes on clicking there until the loading screen is gone. The tests start from
 * LaunchAsVeteran; those that need a run then call BeginRun, which sets the game speed to 0 before
 * amounts are compared. Purses and stocks are filled so that a second payment would be affordable
 * and would show in the final number.
 */
#include "config/config_manager.h"
#include "game/buildings/g_build_block_achieve.h"
#include "game/mode/game_tools.h"
#include "support/game/menu_fixture.h"
#include "ui/framework/ui_manager.h"
#include "ui/ingame/game_mode_default_panel.h"

namespace {

/// Both presses arrive within one frame, while whatever the first one destroyed is still there.
class DoublePress : public MenuFixture {
protected:
    // The target is resolved once and both clicks use its point, so the second one lands there
    // even when the first has closed or replaced the control.
    void TapTwice(UiDriver::Target target)
    {
        using Kind = Engine::InputEvent::Kind;
        Ui.Press(target);
        // Ui.Press has already put the pointer down, so the sequence goes on with the release:
        // down, up, down, up makes two clicks.
        for (const Kind kind : {Kind::PointerUp, Kind::PointerDown, Kind::PointerUp})
            Engine::Shared<Engine::Input>().Post({.Type = kind, .Position = target.Point});
        Step(2);
    }

    /// And keeps pressing there for as long as the loading screen is up.
    void TapThroughLoading(UiDriver::Target target)
    {
        TapTwice(target);
        // A failed ASSERT returns from this helper alone; BeginRun or the test that called it
        // carries on with its next line.
        ASSERT_TRUE(UiDriver::IsShown("GameLoadingPanel"));
        for (int presses = 0; UiDriver::IsShown("GameLoadingPanel"); ++presses) {
            // The cap turns a loading screen that never closes into a failure instead of an
            // endless loop.
            ASSERT_LT(presses, 1000);
            Ui.Tap(target.Point);
        }
    }

    void BeginRun()
    {
        Ui.TapText("开始游戏");
        TapThroughLoading("NewGameBoxPanel/Start");
        ASSERT_FALSE(Mode().Info.IsMainUI);
        Mode().SetGameSpeed(0);
    }

    static int Stock(std::string_view key) { return Mode().Save->GetResource(key); }
};

TEST_F(DoublePress, TheMenusPayAndChargeOnce)
{
    LaunchAsVeteran();
    const auto& tables = Manager::GameTables();
    // The purse starts empty, so what it holds after the tap is exactly what the reward paid.
    Profile().GetResource().Clear();
    // Compares the listed keys and then empties the purse, so the next check starts from zero. A
    // reward of 10 paid twice would read 20 here.
    const auto expectPurse = [](const std::vector<cfg::Common::KeyValueInt>& amounts) {
        for (const auto& amount : amounts)
            EXPECT_EQ(Profile().GetResourceValue(amount.Key), amount.Value) << amount.Key;
        Profile().GetResource().Clear();
    };

    Ui.TapText("成就");
    TapTwice("AchievementPanel/Reward");
    expectPurse(tables.TBAchievementInfo["01_初出茅庐"].Rewards);
    Ui.Tap("AchievementPanel/Close");

    const auto buyWithDoubleThePrice = [&](const auto& row, std::string_view door, const char* button) {
        // The price goes in twice: one purchase leaves row.Cost behind, a second one would leave
        // nothing.
        Profile().AddResource(row.Cost);
        Profile().AddResource(row.Cost);
        Ui.TapText(door);
        TapTwice(button);
        expectPurse(row.Cost);
    };
    buyWithDoubleThePrice(tables.TBStrengthenSkin.DataList.front(), "皮肤", "StrengthenSkinItem/Buy");
    Ui.Tap("StrengthenSkinPanel/Close");
    buyWithDoubleThePrice(tables.TBTechsOutsider["援军"], "研究", "TechOutsiderItem[援军]/研究");

    // The purse was emptied after the purchase, so one refund leaves exactly the cost and two
    // would leave double.
    Ui.Tap("TechsOutsiderPanel/Reset");
    TapTwice("MessageBoxPanel/Line1/Button");
    expectPurse(tables.TBTechsOutsider["援军"].Cost);
}

TEST_F(DoublePress, ARunIsBegunPlayedAndLeftOnce)
{
    LaunchAsVeteran();
    BeginRun();

    const int price = Mode().Save->GetNextKeJiZhi();
    const std::size_t techs = Mode().Save->GetKeJis().size();
    // Three prices are in stock, so one choice leaves two. A second choice could be paid for and
    // would leave less.
    GameFixture::SetStock("KeJiZhi", 3 * price);
    Step(2);
    TapTwice("KeJiChoosePanel/OkButton");
    EXPECT_EQ(Stock("KeJiZhi"), 2 * price);
    EXPECT_EQ(Mode().Save->GetKeJis().size(), techs + 1);
    // Without points no further choice can open over the board while the demolition is tested.
    GameFixture::SetStock("KeJiZhi", 0);
    UI::UIManager::Instance().HideAllUI({typeid(UI::Panels::GameModeDefaultPanel)});

    const auto& cost = GameTools::GetCost(*GameFixture::Place("121", {2, 3}).Info).front();
    const int stock = Stock(cost.Key);
    Step(2);
    Ui.Tap(UiDriver::World({2, 3}));
    Ui.TapText("拆除");
    TapTwice("MessageBoxPanel/Line1/Button");
    // Half of the first cost entry comes back, rounded down by the integer division: a cost of 25
    // returns 12. A second confirmation would add the same again.
    EXPECT_EQ(Stock(cost.Key), stock + cost.Value / 2);
    UI::UIManager::Instance().HideAllUI({typeid(UI::Panels::GameModeDefaultPanel)});

    Ui.Tap("Top/Setting");
    Ui.TapText("返回主菜单");
    TapThroughLoading("MessageBoxPanel/Line1/Button");
    EXPECT_TRUE(Mode().Info.IsMainUI);
    EXPECT_TRUE(UiDriver::IsShown("MainPanel"));
}

TEST_F(DoublePress, NothingThatClosesOverTheSettingsLiesOnTheButtonThatGivesUp)
{
    LaunchAsVeteran();
    BeginRun();
    Ui.Tap("Top/Setting");
    // Turns the opposite corners of the control's local rectangle into screen points, so that
    // controls of different panels can be compared.
    const auto areaOf = [](const char* control) {
        RectTransform& box = RectTransform::Of(UiDriver::Control(control));
        return std::pair(box.LocalToScreen(box.LocalRect().Min), box.LocalToScreen(box.LocalRect().Max));
    };
    const auto [giveUpMin, giveUpMax] = areaOf("SettingPanel/Settle");

    for (const auto& [opener, closer] : {std::pair("SettingPanel/Exit", "MessageBoxPanel/Cancel"),
                                         std::pair("SettingPanel/Save", "SaveSetPanel/Save")}) {
        Ui.Tap(opener);
        const auto [min, max] = areaOf(closer);
        // Two rectangles are apart if one lies wholly to one side of the other on either axis;
        // shared edges count as apart.
        EXPECT_TRUE(min.x >= giveUpMax.x || max.x <= giveUpMin.x || min.y >= giveUpMax.y || max.y <= giveUpMin.y)
            << closer;
        Ui.Tap(closer);
    }
}

TEST_F(DoublePress, ARunThatIsGivenUpPaysOnce)
{
    LaunchAsVeteran();
    BeginRun();
    const int waves = 3;
    const int merit = Purse().first;
    // With the level index at 3, giving up must raise the first purse value by 3; paid twice it
    // would rise by 6.
    Mode().Save->SetLevelIndex(waves);

    Ui.Tap("Top/Setting");
    TapTwice("SettingPanel/Settle");
    // The second box reuses the first one's button path, so the test waits for a box before it
    // clicks that path again.
    Ui.WaitUntilShown("MessageBoxPanel");
    TapTwice("MessageBoxPanel/Line1/Button");
    Ui.WaitUntilShown("MessageBoxPanel");
    TapThroughLoading("MessageBoxPanel/Line1/Button");
    EXPECT_EQ(Purse().first, merit + waves);
    EXPECT_TRUE(UiDriver::IsShown("MainPanel"));
}

} // namespace
