/*
 * Checks the overlay that points out a control to the player. A prompt names its control by path
 * and carries optional callbacks; once added, the overlay decides each frame whether to show the
 * highlight, and it hides it when the control is covered or the prompt's own condition fails. The
 * same shared prompt object is used to add and to remove, so a test sets its callbacks before
 * adding it.
 */
#include "engine/widgets/button.h"
#include "ui/dialogs/b_tutorial_prompt_panel.h"
#include "ui/dialogs/game_loading_panel.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/panel_fixture.h"

using namespace UI;
using namespace UI::Panels;

namespace {

class TutorialPromptTest : public PanelFixture {
public:
    static constexpr const char* Confirm = "layout3/MessageBoxPanel(Clone)/Image/LineRoot/Line1/Button";

    TutorialPromptTest() { Overlay.Show(); }

    bool ShowsHighlight()
    {
        // The overlay needs a frame to react to whatever the test has just changed.
        Step();
        return Ui.IsShown("Ring");
    }

    BTutorialPromptPanel& Overlay = GetUI<BTutorialPromptPanel>();
    std::shared_ptr<BTutorialPrompt> Prompt =
        std::make_shared<BTutorialPrompt>(BTutorialPrompt{EffectTypes::Types::UIFrame_提示1, Confirm, true});
};

TEST_F(TutorialPromptTest, TheHighlightFollowsItsControlWhileThatIsOnTop)
{
    bool isDue = true;
    Prompt->Custom = [&] { return isDue; };
    Overlay.AddBTutorial(Prompt);
    // Adding the same prompt twice must leave a single highlight.
    Overlay.AddBTutorial(Prompt);
    EXPECT_EQ(Overlay.Node().Children().size(), 1U);
    EXPECT_FALSE(ShowsHighlight());

    GetUI<MessageBoxPanel>().Refresh("", "").Show();
    EXPECT_TRUE(ShowsHighlight());
    Ui.SetScreenSize(2400, 1080);
    // After the resize the control has moved, and one frame must be enough for the highlight to
    // catch up.
    Step();
    EXPECT_LT(glm::distance(Get<RectTransform>("Ring").ScreenCenter(), Get<RectTransform>(Confirm).ScreenCenter()),
              0.1f);

    GetUI<MessageBoxPanel2>().Show();
    EXPECT_FALSE(ShowsHighlight());
    GetUI<MessageBoxPanel2>().Hide();
    GetUI<GameLoadingPanel>().Open();
    EXPECT_TRUE(ShowsHighlight()) << "other layers do not count";
    isDue = false;
    EXPECT_FALSE(ShowsHighlight());
}

TEST_F(TutorialPromptTest, AButtonActionListensOnceAndBlocksNothing)
{
    int presses = 0;
    Prompt->OnClickButtonAction = [&] { ++presses; };
    Overlay.AddBTutorial(Prompt);
    // The prompt is removed at the end of the first round, so the second press must go uncounted.
    // The second removal finds nothing to remove and must do no harm.
    for (int round = 0; round < 2; ++round) {
        GetUI<MessageBoxPanel>().Refresh("", "").Show();
        Step(3);
        Ui.Tap(Confirm);
        Overlay.RemoveBTutorial(Prompt);
    }
    EXPECT_EQ(presses, 1);
}

TEST_F(TutorialPromptTest, AVirtualButtonIsTheOnlyWayOnAndMayRemoveItself)
{
    std::string order;
    Prompt->OnClickVirtualButtonAction = [&] {
        order += "prompt ";
        // The prompt is removed from inside its own callback, while the overlay is still handling
        // the press. The control must receive that press all the same, after the prompt.
        Overlay.RemoveBTutorial(Prompt);
    };
    auto& dialog = GetUI<MessageBoxPanel>();
    dialog.Refresh("", "", ThenClose([&] { order += "control"; })).Show();
    Overlay.AddBTutorial(Prompt);
    Step();
    EXPECT_FALSE(Ui.IsReachable(dialog.CancelBtn->Node()));
    EXPECT_EQ(Get<RectTransform>("VirtualButton").Size(), dialog.OkBtn->Box().Size());

    // The tap goes to a position, not to a named control, so it lands on the virtual button lying
    // over the real one.
    Ui.Tap(dialog.OkBtn->Box().ScreenCenter());
    EXPECT_EQ(order, "prompt control");
    dialog.Show();
    EXPECT_FALSE(ShowsHighlight());
    EXPECT_TRUE(Ui.IsReachable(dialog.CancelBtn->Node()));
}

} // namespace
