/*
 * Plays through the information boxes that open over the map and the larger food and technology
 * panels. The fixture starts a game with its screen, then a test either taps the map and lets the
 * game open a box, or chains boxes onto the shared host panel and shows them itself. What appears
 * is read back by widget path, and buttons are pressed by the text on them. Because one host
 * carries the boxes, hiding it closes them together, and the helpers below leave it closed before
 * the next tap on the map.
 */
#include "config/config_manager.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/buildings/g_build_block_builder.h"
#include "game/flow/d_battle_stage_procedure.h"
#include "game/mode/game_tools.h"
#include "gas/game/gas_tools.h"
#include "gas/runtime/ability_system_component.h"
#include "support/game/game_fixture.h"
#include "ui/framework/ui_manager.h"
#include "ui/popups/i_popup_info_show.h"
#include "ui/popups/popup_info_panel.h"
#include "ui/popups/shi_wu_zhi_info_panel.h"
#include "ui/popups/yan_jiu_shuo_ming_panel.h"

#include <gmock/gmock.h>

namespace {

using namespace UI::Panels;
using Manager::GameTables;
using testing::HasSubstr;
using testing::Not;

class PopupsTest : public GameFixture {
protected:
    static constexpr Vec2i Tile{2, 3};

    PopupsTest() { StartGameWithScreen(); }

    static PopupInfoPanel& Host() { return UI::GetUI<PopupInfoPanel>(); }
    static std::vector<IPopupInfoShow*> Boxes() { return Host().Node().GetComponentsInChildren<IPopupInfoShow>(); }

    // The steps come before the tile is turned into a point on the screen, so a building placed
    // just before has had two frames. The box is waited for, not expected at once.
    void TapTile(Vec2i tile)
    {
        Step(2);
        Ui.Tap(UiDriver::World(tile));
        Ui.WaitUntilShown("PBuildInfoUI", 1);
    }

    // One tap on a point away from the boxes closes them. The assertion returns from this helper
    // only, so a calling test records the failure and carries on.
    void CloseBoxes()
    {
        Ui.Tap(Vec2(1275, 5));
        ASSERT_FALSE(Host().IsVisible());
    }

    // Demolition counts as offered when the right button is shown. The answer is taken while the
    // box is open, and the box is closed before returning so that the next call can tap the map
    // again.
    bool OffersDemolition(Vec2i tile)
    {
        TapTile(tile);
        const bool isOffered = UiDriver::IsShown("PBuildInfoUI/RightButton");
        CloseBoxes();
        return isOffered;
    }

    // Finds an entry by the title it displays and takes the first match. An unknown name throws
    // with that name, so a test never works on a null entry.
    static YanJiuShuoMingItem& Entry(const std::string& name)
    {
        for (auto* item : UI::GetUI<YanJiuShuoMingPanel>().Node().GetComponentsInChildren<YanJiuShuoMingItem>()) {
            if (item->Title->Text() == name)
                return *item;
        }
        throw std::out_of_range(name);
    }
};

TEST_F(PopupsTest, BoxesStandOnTheRoomierSideAndOnTheScreen)
{
    auto& house = dynamic_cast<GBuildBlockBuilder&>(Place("101", Tile));
    Host().PBuildInfoUI({1200, 576}, house).PBuildDesUI({100, 200}, Row("101"), 300).Show();
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2U);
    // The first box is anchored at x = 1200 and opens to the left (-320), the second at x = 100
    // and opens to the right (300). The arrow is offset the other way, 220 and -190, back towards
    // the anchor. The body also slides vertically: down 118 for the anchor at y = 576, up 90 for
    // the one at y = 200.
    EXPECT_EQ(boxes[0]->Context->AnchoredPosition(), Vec2(-320, 0));
    EXPECT_EQ(boxes[0]->Jiao->AnchoredPosition(), Vec2(220, 0));
    EXPECT_EQ(boxes[0]->InfoContext->AnchoredPosition(), Vec2(0, -118));
    EXPECT_EQ(boxes[1]->Context->AnchoredPosition(), Vec2(300, 0));
    EXPECT_EQ(boxes[1]->Jiao->AnchoredPosition(), Vec2(-190, 0));
    EXPECT_EQ(boxes[1]->InfoContext->AnchoredPosition(), Vec2(0, 90));
}

TEST_F(PopupsTest, LongestTextsFitTheirBoxes)
{
    const auto place = [](std::string_view key, Vec2i tile) -> GBuildBlockBuilder& {
        return dynamic_cast<GBuildBlockBuilder&>(Place(key, tile));
    };
    // An x of -80 lies left of the screen, so these anchors also cover a building that is partly
    // scrolled out of view.
    Host().PBuildInfoUI({-80, 500}, place("1604", Tile)).PBuildInfoUI({1360, 500}, place("154", {3, 3}));
    Host().PBuildDesUI({100, 120}, Row("166"), 260).PBuildDesUI({1180, 120}, Row("142"), 260).Show();
    for (IPopupInfoShow* box : Boxes()) {
        // The corners of the body are converted to screen points because its own rectangle is in
        // local units. Only the vertical extent is checked: the top at most 640, the bottom not
        // below 0.
        RectTransform& body = *box->InfoContext;
        EXPECT_TRUE(box->Picture->GetSprite());
        EXPECT_LE(body.LocalToScreen(body.LocalRect().Max).y, 640);
        EXPECT_GE(body.LocalToScreen(body.LocalRect().Min).y, 0);
    }
    Ui.TakePictures("PopupInfoPanel");
}

TEST_F(PopupsTest, TappedBuildingCanBePausedAndResumed)
{
    auto& field = dynamic_cast<GBuildBlockBuilder&>(Place("121", Tile));
    RunFor(3);
    TapTile(Tile);
    EXPECT_EQ(UiDriver::Text("PBuildInfoUI/Title"), "麦田");
    Ui.TakePictures("PBuildInfoUI");
    Ui.TapText("暂停工作");
    EXPECT_FALSE(field.IsWorker());
    // The button closes the box as well as changing the state, which is why the tile has to be
    // tapped again to find the opposite button.
    EXPECT_FALSE(Host().IsVisible());

    TapTile(Tile);
    Ui.TapText("开始工作");
    EXPECT_TRUE(field.IsWorker());
}

TEST_F(PopupsTest, DemolitionAsksFirstAndRefundsHalf)
{
    Place("121", Tile);
    // At speed 0 the town neither earns nor spends wood during the test, so the difference at the
    // end is the refund alone.
    Mode().SetGameSpeed(0);
    const int wood = Mode().Save->GetResource("Wood");
    TapTile(Tile);
    Ui.TapText("拆除");
    EXPECT_EQ(UiDriver::Text("MessageBoxPanel/Title"), "警告");
    Ui.TapText("取消");
    ASSERT_TRUE(BuildingAt(Tile));

    // Cancelling leaves the building's box open, so the button can be pressed again without
    // another tap on the tile.
    Ui.TapText("拆除");
    Ui.TapText("确认");
    EXPECT_FALSE(BuildingAt(Tile));
    EXPECT_FALSE(Host().IsVisible());
    // Half of the first cost entry comes back: a cost of 10 returns 5.
    EXPECT_EQ(Mode().Save->GetResource("Wood"), wood + GameTools::GetCost(Row("121"))[0].Value / 2);
}

TEST_F(PopupsTest, BuildingThatFallsUnderItsBoxRefundsNothing)
{
    GBuildBlockAchieve& house = Place("101", Tile);
    Mode().SetGameSpeed(0);
    const int wood = Mode().Save->GetResource("Wood");
    TapTile(Tile);
    Ui.TapText("拆除");
    // The building goes while the question is still on the screen, so the confirmation arrives for
    // something that no longer exists. The box outlasts it, and pressing its button once more must
    // close it without paying anything.
    Mode().RemoveBuild(house);
    Ui.TapText("确认");
    Ui.TapText("拆除");
    EXPECT_FALSE(Host().IsVisible());
    EXPECT_EQ(Mode().Save->GetResource("Wood"), wood);
}

TEST_F(PopupsTest, StatuesAndTheLastWorkshopCannotBeDemolished)
{
    const Vec2i workshop = Mode().GetBuildsByInfo("153").at(0)->XY;
    // The starting workshop may already stand on the usual tile, so the second building takes
    // whichever of two tiles is free of it.
    const Vec2i other = workshop == Tile ? Vec2i(3, 3) : Tile;
    EXPECT_FALSE(OffersDemolition(workshop));
    Place("153", other);
    // The first workshop is asked about again, not the new one: what counts is how many stand, not
    // which was built first.
    EXPECT_TRUE(OffersDemolition(workshop));

    Place("1203", other);
    EXPECT_FALSE(OffersDemolition(other));
    // Gaining this technology is what turns the refusal for building 1203 into an offer.
    Mode().OnSaveTechsOutsiderAndUpdate(GameTables().TBTechsOutsider["黄金圣像"]);
    EXPECT_TRUE(OffersDemolition(other));
}

TEST_F(PopupsTest, BarracksExplainsEquipmentAndStandsWhileItsSoldiersFight)
{
    Place("102", Tile);
    TapTile(Tile);
    Ui.TakePictures("PBuildInfoUI-barracks");
    Ui.TapText("装备规则");
    EXPECT_FALSE(Host().IsVisible());
    Ui.TapText("我知道了");

    // The battle state is set directly, without playing up to a wave. Both the refusal below and
    // the locked bonus in the food panel follow from it.
    Mode().GetProcedure<DBattleStageProcedure>().SetCurrentState(DBattleStageProcedure::Procedure::战斗中);
    Step(2);
    Host().PBuildInfoUI({300, 300}, dynamic_cast<GBuildBlockBuilder&>(*BuildingAt(Tile))).Show();
    Ui.TapText("拆除");
    EXPECT_EQ(ToastText(), "军营内有士兵出征，不能拆除。");
    EXPECT_FALSE(UiDriver::IsShown("MessageBoxPanel"));

    Host().Hide();
    UI::GetUI<ShiWuZhiInfoPanel>().Show();
    EXPECT_THAT(UiDriver::Text("ShiWuZhiInfoPanel/Text04"), HasSubstr("加成锁定"));
    Ui.TakePictures("ShiWuZhiInfoPanel-fight");
}

TEST_F(PopupsTest, LinkOpensASecondBoxAndOneTapClosesBoth)
{
    Host().PBuildDesUI({200, 400}, Row("141"), 320).Show();
    // The expected text contains its markup, since the driver returns the raw string and not what
    // is drawn.
    EXPECT_EQ(UiDriver::Text("PBuildDesUI/RightDes"), "需要与<color=#D4341E>麦田</color>3×3范围内");
    Ui.TakePictures("PBuildDesUI");
    Ui.TapLink("P_FOOD:MianBao");
    EXPECT_EQ(UiDriver::Text("PShiWuDesUI/RightDes"), R"(合成配方：（2<sprite name="XiaoMai">）)");
    EXPECT_EQ(Boxes().size(), 2U);
    Ui.TakePictures("PShiWuDesUI");
    CloseBoxes();

    // An unknown food throws while its box is being built. The next box must then stand alone,
    // with nothing left over from the failed call or from the pair closed before.
    EXPECT_ANY_THROW(Host().PShiWuDesUI({200, 400}, "None", 260));
    Step();
    Host().PBuildDesUI({200, 400}, Row("101"), 320).Show();
    EXPECT_EQ(Boxes().size(), 1U);
    EXPECT_EQ(UiDriver::Text("PBuildDesUI/RightDes"), "可建设在任意位置。");
}

TEST_F(PopupsTest, FoodBreakdownListsWhatIsInStock)
{
    // The first element is spelled out as a pair because the type of the list is deduced from it;
    // the braces after it then convert.
    for (const auto& [food, count] : {std::pair("GaoJiZhengCan", 2), {"MianBao", 3}, {"Nai", 4}})
        Mode().ASC->ApplyGameplayEffectToSelf(Tools::GasTools::GetShiWuEffectInfinite(food, count));
    Step(2);
    Ui.Tap("GameModeDefaultPanel/UIInfoShow (3)/Icons (1)/ShiWuZhi");

    const std::string lines = UiDriver::AllText("ShiWuZhiInfoPanel/Foods");
    // One bread takes 2 wheat, so 3 in stock are listed with 6 wheat, followed by three times the
    // table value of one bread.
    EXPECT_THAT(lines, HasSubstr(R"( 3 <sprite name="MianBao"> → ( 6 <sprite name="XiaoMai"> ) → )" +
                                 std::to_string(3 * GameTables().TBShiWuValues["MianBao"].Value)));
    EXPECT_THAT(lines, HasSubstr(R"( 4 <sprite name="Nai"> → )"));
    EXPECT_THAT(lines, Not(HasSubstr("DanGao")));
    EXPECT_THAT(UiDriver::Text("ShiWuZhiInfoPanel/Text07"), HasSubstr("农民效率:0.00"));
    Ui.TakePictures("ShiWuZhiInfoPanel");
    Ui.Tap("ShiWuZhiInfoPanel/Close");
    EXPECT_FALSE(UiDriver::IsShown("ShiWuZhiInfoPanel"));
}

TEST_F(PopupsTest, OverviewShowsTheStateOfEachTechnology)
{
    Mode().OnSaveTechAndUpdate(GameTables().TBTechs["农舍"]);
    Ui.Tap("GameModeDefaultPanel/KeJiZhi");
    // Four entries stand for four states: researched, with the icon instead of the front text;
    // open but not researched; waiting for a prerequisite; and locked until something outside this
    // game unlocks it.
    EXPECT_TRUE(Entry("农舍").YiYanJiuIcon->Node().IsActive());
    EXPECT_FALSE(Entry("农舍").Front->Node().IsActive());
    EXPECT_EQ(Entry("养鸡场").Front->Text(), "未研究");
    EXPECT_THAT(Entry("施肥").Front->Text(), HasSubstr("前置："));
    EXPECT_EQ(Entry("适应武器").Front->Text(), "需局外解锁");
    Ui.TakePictures("YanJiuShuoMingPanel");

    Ui.TapLink("P_TECH:养鸡场");
    EXPECT_EQ(UiDriver::Text("PKeJiDesUI/Title"), "养鸡场");
    Ui.TakePictures("PKeJiDesUI");
    // The box opened by the link is closed first, and the panel under it needs its own close
    // button.
    CloseBoxes();
    Ui.Tap("YanJiuShuoMingPanel/Close");
    EXPECT_FALSE(UiDriver::IsShown("YanJiuShuoMingPanel"));
}

} // namespace
