/*
 * Tests the message box, the toast, the loading screen and the video popup with the game's time
 * standing still, so whatever they wait for has to run on real time. `AnswerLater` plays a slow
 * dialog action that answers after a second, and the tests run slightly longer than that before
 * they look at the dialog. The message box is a single panel refilled by `Refresh`, which is why
 * several tests check that nothing of an earlier content or answer carries over where it should
 * not.
 */
#include "engine/core/clock.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/dialogs/game_loading_panel.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/dialogs/video_popup_panel.h"
#include "ui/panel_fixture.h"

using namespace UI;
using namespace UI::Panels;

namespace {

class DialogsTest : public PanelFixture {
public:
    DialogsTest() { Engine::Time::SetScale(0); }

    // Bound once for the whole test; it is not used again after `RemoveAllUI`.
    MessageBoxPanel& Dialog = GetUI<MessageBoxPanel>();
};

// `then` runs after the delay and before the answer. If it throws, the task fails and gives no
// answer.
Task<bool> AnswerLater(bool answer, Engine::Action then = {})
{
    co_await DelayReal(1);
    then();
    co_return answer;
}

TEST_F(DialogsTest, OnlyAnActionThatAgreesClosesTheDialog)
{
    const auto failing = [] { return AnswerLater(true, [] { throw std::runtime_error("no luck"); }); };
    ExpectError("no luck");
    // No action, or an empty one in `ThenClose`, closes the dialog. An answer of true closes it
    // too, while false or an error keeps it open.
    const std::pair<DialogAction, bool> cases[] = {{nullptr, false},
                                                   {ThenClose({}), false},
                                                   {[] { return AnswerLater(true); }, false},
                                                   {[] { return AnswerLater(false); }, true},
                                                   {failing, true}};
    for (const auto& [action, staysOpen] : cases) {
        for (const char* label : {"确认", "取消"}) {
            Dialog.Refresh("标题", "正文", action, action).Show();
            Ui.TapText(label);
            RunFor(1.1f);
            EXPECT_EQ(Dialog.IsVisible(), staysOpen) << label;
        }
    }
}

TEST_F(DialogsTest, ALateAnswerClosesANewerDialogOnlyFromTheSecondLine)
{
    const DialogAction showAnother = [this] {
        return AnswerLater(true, [this] {
            Dialog.Hide();
            Dialog.Refresh("下一条", "").Show();
        });
    };
    // After a second the action puts up a newer dialog and then answers true. Coming from 确认, that
    // answer leaves the newer dialog alone; coming from the second line, it closes it.
    for (const auto& [label, staysOpen] : {std::pair{"确认", true}, {"继续", false}}) {
        Dialog.Refresh("", "", showAnother, {}, {.Line2Text = "继续", .Line2Action = showAnother}).Show();
        Ui.TapText(label);
        RunFor(1.1f);
        EXPECT_EQ(Dialog.IsVisible(), staysOpen) << label;
    }
}

TEST_F(DialogsTest, AnActionOutlivesItsDialog)
{
    bool hasFinished = false;
    Dialog.Refresh("", "", [&] { return AnswerLater(true, [&] { hasFinished = true; }); }).Show();
    Ui.TapText("确认");
    // The action is still in its delay here and must finish although its panel is gone.
    UIManager::Instance().RemoveAllUI();
    RunFor(1.1f);
    EXPECT_TRUE(hasFinished);
}

TEST_F(DialogsTest, EachContentShowsOnlyItsOwnParts)
{
    // The label 取消 is passed but must not show beside the extra parts.
    Dialog.Refresh("标题", "正文", "修复", {}, "取消", {}, {true, true, "30", "剩余", "继续"}).Show();
    EXPECT_EQ(Ui.AllText(), "标题\n正文\n剩余\n修复\n30\n继续\n");
    EXPECT_TRUE(Ui.IsShown("Close") && Ui.IsShown("suo"));
    EXPECT_EQ(Dialog.ScrollView->Margin().Bottom, 70);

    // The same panel is filled again, so the extras of the last content have to be taken away.
    Dialog.Refresh("标题", "正文");
    EXPECT_EQ(Ui.AllText(), "标题\n正文\n取消\n确认\n");
    EXPECT_FALSE(Ui.IsShown("Close") || Ui.IsShown("suo"));

    Dialog.Refresh("标题", "正文", std::nullopt, {}, "取消", {}, {.IsShowRightTopClose = true});
    EXPECT_EQ(Dialog.ScrollView->Margin().Bottom, 40);
    Ui.Tap("Close");
    EXPECT_FALSE(Dialog.IsVisible());
}

TEST_F(DialogsTest, AToastReplacesTheLastAndTakesNoPresses)
{
    Toast("木材不足");
    RunFor(0.5f);
    Toast("石头不足");
    EXPECT_EQ(Ui.Text("TipsPanel"), "石头不足");
    RunFor(2);
    EXPECT_FALSE(Ui.IsReachable(Ui.Control("TipsRoot")));
    // The second toast starts the time afresh: it is still up 2.86 seconds after it came and gone
    // at 2.92. Counted from the first toast, that would be 3.36 seconds.
    RunFor(0.86f);
    EXPECT_TRUE(Ui.IsShown("TipsPanel"));
    RunFor(0.06f);
    EXPECT_FALSE(Ui.IsShown("TipsPanel"));
}

TEST_F(DialogsTest, TheLoadingScreenKeepsItsTimesAndSwallowsPresses)
{
    auto& loading = GetUI<GameLoadingPanel>();
    const auto secondsUntilHidden = [&] {
        const double start = Engine::Time::RealNow();
        Ui.WaitUntilHidden("GameLoadingPanel");
        return Engine::Time::RealNow() - start;
    };
    Dialog.Refresh("", "").Show();
    loading.Open();
    EXPECT_FALSE(Ui.IsReachable(Dialog.OkBtn->Node()));
    loading.Close(0);
    // Closing at once still takes 2 seconds, the least time that the screen stays up.
    EXPECT_NEAR(secondsUntilHidden(), 2, 0.05);

    loading.Open();
    loading.SetProgress(0.5f);
    loading.SetProgress(-1);
    loading.Close(2);
    // Opening again calls off the close that was due in 2 seconds, so the screen is still up after
    // 5. Its least time is over by then, and `Close(1)` takes just the second asked for.
    loading.Open();
    RunFor(5);
    EXPECT_EQ(loading.ValueProgress->FillAmount, 0);
    loading.Close(1);
    EXPECT_NEAR(secondsUntilHidden(), 1, 0.05);
}

TEST_F(DialogsTest, TheVideoPlaysWhilePausedAndAMissingOneIsReported)
{
    auto& popup = GetUI<VideoPopupPanel>();
    popup.SetVideo("Assets/ABAssets/Video/建造演示.mp4", "演示").Show();
    const auto first = popup.VideoDisplay->GetSprite();
    ASSERT_TRUE(first);
    Ui.WaitFor([&] { return popup.VideoDisplay->GetSprite() != first; });
    // Seeing the first picture again shows that the video starts over when it ends.
    Ui.WaitFor([&] { return popup.VideoDisplay->GetSprite() == first; }, 30);
    Ui.Tap(*popup.ConfirmBtn);

    ExpectError("视频加载失败: none.mp4");
    popup.SetVideo("none.mp4").Show();
    Step();
    // Without a title argument the previous title stays, but the last picture of the old video
    // must not.
    EXPECT_EQ(Ui.Text("VideoPopupPanel/Title"), "演示");
    EXPECT_FALSE(popup.VideoDisplay->GetSprite());
}

} // namespace
