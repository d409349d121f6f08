/*
 * Follows the time between waves: the order of the waves, the warnings before a fight, the
 * supplies that answer them and the healing of the wall. The tests place the clock just before or
 * after a threshold with SkipTo and step over it, so the distances in seconds are what they
 * verify. The warnings share a single message box, and several tests put a foreign message into it
 * to see that a pending warning acts on its own state and not on what the box shows.
 */
#include "flow/flow_fixture.h"
#include "game/flow/run_tools.h"
#include "game/units/fight_cheng_qiang_default.h"
#include "gas/game/attribute_sets.h"
#include "services/app_save_manager.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/framework/ui_manager.h"

namespace {

using testing::HasSubstr;

class PeaceTest : public FlowFixture {
public:
    /// A town with room for ten soldiers and none in it, before a wave that calls for eight with clubs and leather.
    void StartUnprepared(std::string country = "王国")
    {
        StartGame(std::move(country));
        BuildGarrison(0);
        // The game holds a pointer to this row, so the values set below count although the wave
        // has already been added.
        cfg::data::Levels& wave = AddWave(1);
        wave.RecPeople = 8;
        wave.RecEquip = "MuGun:5;PiJia:3";
        wave.RecEquipDes = "木棍";
    }
};

TEST_F(PeaceTest, WavesPastTheLastCycleThroughTheEndlessOnes)
{
    StartGame();
    AddWave(1).ShowTime = 100;
    // With no endless wave to go on with, an index past the last has no row. Its time stays at
    // that of the last wave, and a negative index gives 0.
    EXPECT_EQ(Waves().GetLevelIndex(1), -1);
    EXPECT_EQ(Waves().GetLevelTime(7), 100);
    EXPECT_EQ(Waves().GetLevelTime(-1), 0);

    AddWave(1, true).BloodPctEndless = 0.25f;
    AddWave(1, true).ShowTime = 10;
    std::vector<int> rows;
    for (int wave = 0; wave < 6; ++wave)
        rows.push_back(Waves().GetLevelIndex(wave));
    EXPECT_THAT(rows, testing::ElementsAre(0, 1, 2, 1, 2, 1));
    // The times add up along the rows 0, 1, 2, 1, 2: 100 + 300 + 10 + 300 + 10.
    EXPECT_EQ(Waves().GetLevelTime(4), 720);
    // Wave 5 is the third appearance of row 1, which makes 3 * 0.25.
    EXPECT_EQ(Waves().GetELevelBloodPct(5), 0.75f);
}

TEST_F(PeaceTest, WarningsComeOnceAndTheFightFifteenSecondsAhead)
{
    StartUnprepared();
    // More than the three that are recommended: the supply fills up what is short and must not
    // reduce what is plentiful.
    SetStock("PiJia", 7);
    // Half a second before the warning at 180. Two frames do not reach it, the 0.6 seconds after
    // them do.
    SkipTo(180.5f);
    Step(2);
    EXPECT_EQ(DialogText(), "");
    RunFor(0.6f);
    EXPECT_THAT(DialogText(), HasSubstr("下一波怪物还有3周到来。推荐制造木棍来应对。"));
    Ui.TapText("补给");
    EXPECT_EQ(Stock("MuGun"), 5);
    EXPECT_EQ(Stock("PiJia"), 7);

    SkipTo(119);
    Step(2);
    EXPECT_THAT(DialogText(), HasSubstr("当前士兵人数0，小于推荐人数8。"));
    Ui.TapText("我知道了");
    // The warning has been refused, but its two seconds are not over. Another message now uses the
    // same box, and the refusal has to hold all the same.
    UI::GetUI<UI::Panels::MessageBoxPanel>().Refresh("another", "message").Show();
    RunFor(3);
    EXPECT_LE(Soldiers(), 1) << "a refusal stands, whatever the dialog shows by then";
    Ui.TapText("确认");

    // Just before the fifteen seconds: five frames must leave the peace alone, and the next 0.2
    // seconds must end it.
    SkipTo(15.2f);
    Step(5);
    EXPECT_EQ(DialogText(), "");
    EXPECT_THAT(Announced, testing::IsEmpty());
    RunFor(0.2f);
    EXPECT_THAT(Announced, testing::ElementsAre(std::pair(1, 3)));
}

TEST_F(PeaceTest, UnansweredWarningsAreSuppliedAndCloseNoOtherDialog)
{
    StartUnprepared();
    // At 100 seconds both warnings are overdue. They come in successive frames, and the second
    // takes the box from the first.
    SkipTo(100);
    Step(3);
    EXPECT_THAT(DialogText(), HasSubstr("装备不足")) << "it has replaced the soldiers' warning of the frame before";
    UI::GetUI<UI::Panels::MessageBoxPanel>().Refresh("another", "message").Show();
    RunFor(2.1f);
    // The soldiers' warning was replaced after one frame and still brings its supply.
    EXPECT_EQ(Soldiers(), 8);
    EXPECT_EQ(Stock("MuGun"), 5);
    EXPECT_EQ(ToastText(), "已自动补充装备");
    EXPECT_THAT(DialogText(), HasSubstr("another"));
}

TEST_F(PeaceTest, ASupplyEndsWithItsGame)
{
    StartUnprepared();
    // Past the equipment warning at 180 but before the soldiers' warning at 120, so only one
    // supply is pending when the new game starts.
    SkipTo(170);
    Step(2);
    ASSERT_THAT(DialogText(), HasSubstr("装备不足"));
    StartGame();
    RunFor(1);
    EXPECT_EQ(Stock("MuGun"), 0);
    EXPECT_EQ(ToastText(), "");
}

TEST_F(PeaceTest, TheKhanateIsSuppliedWithResidents)
{
    StartUnprepared("汗国");
    // Three of five clubs and two of three leathers are both at least half, so no equipment
    // warning comes and the stock is left as it is.
    SetStock("MuGun", 3);
    SetStock("PiJia", 2);
    SkipTo(100);
    Step(3);
    EXPECT_THAT(DialogText(), HasSubstr("居民不足"));
    RunFor(2.1f);
    EXPECT_EQ(DialogText(), "");
    EXPECT_EQ(Residents(), 8);
    EXPECT_EQ(Stock("MuGun"), 3) << "half of the recommendation is enough";
}

TEST_F(PeaceTest, TheWallHeals)
{
    StartGame();
    FightChengQiangDefault& wall = *RunTools::WallFighter();
    wall.Attribute->SetBaseFBlood(100);
    RunFor(3.1f);
    // Three whole seconds give three steps of healing, each a three-hundredth of the wall's full
    // value.
    EXPECT_EQ(wall.Attribute->FBlood.CurrentValue(), 100 + 3 * (wall.GetBloodValue() / 300));
}

} // namespace
