/*
 * Checks the panel framework and its shared buttons on a bare canvas, without a game. `GetUI`
 * makes a panel hidden or hands out one that fits the requested type, `Show` and `Hide` change
 * what is visible, and the manager hides or removes panels in bulk or singly. The tests follow
 * these calls for lookup, keep lists and pausing, then press real buttons to check scale, colour
 * and clicks.
 */
#include "engine/core/clock.h"
#include "engine/widgets/label.h"
#include "foundation/containers/multi_condition_activator.h"
#include "ui/dialogs/game_loading_panel.h"
#include "ui/dialogs/message_box_panel.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/framework/scale_button.h"
#include "ui/panel_fixture.h"

using namespace UI;
using namespace UI::Panels;

namespace {

using PanelFrameworkTest = PanelFixture;

class PanelWithoutTemplate final : public PanelBase {};

TEST_F(PanelFrameworkTest, PanelsAreMadeHiddenOnTheirLayerAndFoundByBaseType)
{
    auto& notes = GetUI<AppUpdateBoxPanel>();
    EXPECT_EQ(notes.Node().Path(), "UICanvas/layout3/AppUpdateBoxPanel(Clone)");
    EXPECT_FALSE(notes.IsVisible());
    // The update box is a kind of `MessageBoxPanel`, so asking for the base type returns the panel
    // already made and not a new one.
    EXPECT_EQ(&GetUI<MessageBoxPanel>(), &notes);

    auto& task = GetUI<MessageBoxPanel2>();
    notes.Show();
    task.Show();
    notes.Show();
    EXPECT_EQ(&GetUI<MessageBoxPanel>(), &task) << "showing a visible panel does not raise it";
    EXPECT_EQ(notes.Index, 1);

    EXPECT_THROW(GetUI<PanelWithoutTemplate>(), Engine::DataError);
}

TEST_F(PanelFrameworkTest, KeepListsMatchExactTypes)
{
    UIManager& manager = UIManager::Instance();
    // The base type is asked for first: with a `MessageBoxPanel2` already there, that request
    // could hand it out, and both handles would be the same panel.
    const Handle<PanelBase> plain = GetUI<MessageBoxPanel>();
    const Handle<PanelBase> derived = GetUI<MessageBoxPanel2>();
    plain->Show();
    derived->Show();

    manager.HideAllUI({typeid(MessageBoxPanel)});
    EXPECT_TRUE(plain->IsVisible());
    EXPECT_FALSE(derived->IsVisible());

    GetUI<GameLoadingPanel>().Open();
    manager.RemoveAllUI({typeid(GameLoadingPanel)});
    // Removal has two stages: the panel can no longer be found at once, but the handles turn empty
    // only with the next step.
    EXPECT_NE(plain, &GetUI<MessageBoxPanel>()) << "a removed panel is not handed out again";
    Step();
    EXPECT_FALSE(plain || derived);
    EXPECT_TRUE(GetUI<GameLoadingPanel>().IsVisible());
}

TEST_F(PanelFrameworkTest, TheGameRunsOnlyWhenTheLastPausingPanelHasGone)
{
    MultiConditionActivator play;
    Engine::Shared<PauseHook>().PlayActivator = [&] { return &play; };
    auto& first = GetUI<MessageBoxPanel>();
    auto& second = GetUI<MessageBoxPanel2>();
    second.IsGamePause = true;

    Toast("不暂停");
    EXPECT_TRUE(play.Trigger());
    first.Show();
    second.Show();
    first.Hide();
    // The second panel still holds the pause. Removing it without hiding it first has to release
    // the pause too, or the game would stay stopped.
    EXPECT_EQ(play.IsActivation, false);
    UIManager::Instance().RemoveUI<MessageBoxPanel2>();
    EXPECT_EQ(play.IsActivation, true);
}

TEST_F(PanelFrameworkTest, AScaleButtonAnimatesWhilePausedAndRecovers)
{
    auto& button = Add("{name: Ok, extends: Common/Button}").RequireComponent<Tools::ScaleButton>();
    const Color ink = Get<Label>("Ok/Text").Color;
    // Scaled time stands still at 0, so the press and the recovery below must run on unscaled
    // time.
    Engine::Time::SetScale(0);

    Ui.LongPress("Ok");
    EXPECT_EQ(button.Node().LocalScale().x, 0.9f);
    EXPECT_EQ(Get<Label>("Ok/Text").Color, ink * button.Colors.Pressed);

    // Switching the node off in mid-press gives back the text's colour at once; the scale is
    // checked after the node is on again and has had 0.2 seconds to animate.
    button.Node().SetActive(false);
    EXPECT_EQ(Get<Label>("Ok/Text").Color, ink);
    button.Node().SetActive(true);
    RunFor(0.2f);
    EXPECT_EQ(button.Node().LocalScale().x, 1);
}

TEST_F(PanelFrameworkTest, APressOnTheEdgeOfAScaleButtonStillClicks)
{
    int clicks = 0;
    Add("{extends: Common/Button}").RequireComponent<Button>().Clicked += [&] { ++clicks; };
    // The press is 78 to the right of the centre and shrinks the button to 0.9. An edge at 80,
    // say, would move in to 72 and leave the pointer outside, yet the release still has to count
    // as a click.
    Ui.LongPress(Vec2(640 + 78, 320));
    Ui.Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PanelFrameworkTest, ASwitchShowsOneOfItsTwoLooks)
{
    Add("{name: Switch, extends: Common/Switch}");
    Ui.Tap("Switch");
    EXPECT_TRUE(Ui.IsShown("Switch/Selected"));
    EXPECT_FALSE(Ui.IsShown("Switch/Unselected"));
}

} // namespace
