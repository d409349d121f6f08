/*
 * Drives the stock controls as a player would, through taps, drags, keys and text input, and
 * compares what they show with the events they raise. Each test adds its controls from YAML,
 * listens to them and then acts through Ui.
 */
#include "engine/widgets/dropdown.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "support/canvas_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

using ControlsTest = CanvasFixture;

TEST_F(ControlsTest, ToggleAndSliderFollowThePointer)
{
    Add("{name: Box, extends: Common/CheckBox, Rect: {At: Top}}");
    Add("{name: Volume, extends: Common/Slider}");
    std::vector<bool> changes;
    Get<Toggle>("Box").ValueChanged += [&](bool isOn) { changes.push_back(isOn); };

    Ui.Tap("Box");
    EXPECT_TRUE(Ui.IsShown("Box/Tick"));
    // The box is already on after the tap, so setting it again raises no event.
    Get<Toggle>("Box").SetIsOn(true);
    Ui.Tap("Box");
    EXPECT_THAT(changes, ElementsAre(true, false));

    Ui.Tap("Volume");
    EXPECT_NEAR(Get<Slider>("Volume").Value(), 0.5f, 1e-4f);
    Ui.Drag("Knob", Vec2(1270, 10));
    EXPECT_EQ(Get<Slider>("Volume").Value(), 1);
}

TEST_F(ControlsTest, ADropdownTellsOnlyOfThePlayersChoice)
{
    auto& offers = Add("{name: Offers, extends: Common/Dropdown, Rect: {At: Bottom}}").RequireComponent<Dropdown>();
    std::vector<int> changes;
    offers.ValueChanged += [&](int index) { changes.push_back(index); };
    offers.SetOptions({"木材", "石头", "铁矿"});
    // An index past the end falls back to the last option, 2. Neither this nor SetOptions raises
    // ValueChanged; the only event is the 1 from tapping 石头.
    offers.SetValue(7);
    EXPECT_EQ(Ui.Text("Offers"), "铁矿");

    Ui.Tap("Offers");
    Ui.TapText("石头");
    EXPECT_EQ(Ui.Text("Offers"), "石头");
    Ui.Tap("Offers");
    Ui.Tap(Vec2(5, 5));
    EXPECT_EQ(offers.OpenMenu(), nullptr);
    EXPECT_THAT(changes, ElementsAre(1));

    // The menu lies open when its dropdown is switched off, and it has to vanish too.
    Ui.Tap("Offers");
    offers.Node().SetActive(false);
    EXPECT_FALSE(Ui.IsShown("DropdownMenu"));
}

TEST_F(ControlsTest, ATextFieldEditsWholeCharactersAndComposes)
{
    auto& field =
        Add("{name: Name, extends: Common/TextField, TextField: {MaxLength: 5}}").RequireComponent<TextField>();
    // The line break is dropped. Two steps left put the caret between 城 and a, so Backspace
    // removes 城 whole, not one byte of it.
    Ui.Type("Name", "城a\n主");
    EXPECT_TRUE(Shared<Input>().TextEntryArea);
    Ui.PressKey(Key::Left);
    Ui.PressKey(Key::Left);
    Ui.PressKey(Key::Backspace);
    EXPECT_EQ(field.Text(), "a主");

    // Text being composed is displayed at the caret but is not part of Text(), and Delete leaves
    // the field alone meanwhile.
    Ui.Send({.Type = InputEvent::Kind::Composition, .Text = "wang"});
    Ui.PressKey(Key::Delete);
    EXPECT_EQ(Ui.Text("Name/Text"), "wanga主");
    EXPECT_EQ(field.Text(), "a主");
    // With two characters of five in place only three more fit, so 领 is cut off.
    Ui.Send({.Type = InputEvent::Kind::Text, .Text = "王国的领"});
    EXPECT_EQ(field.Text(), "王国的a主");

    Ui.Tap(Vec2(5, 5));
    Ui.PressKey(Key::Backspace);
    EXPECT_EQ(field.Text(), "王国的a主");
    EXPECT_FALSE(Shared<Input>().TextEntryArea);
}

TEST_F(ControlsTest, PagesSnap)
{
    auto& pages = Add("{extends: Common/PageView, children: [{name: Content, children: [{name: A}, {name: B}]}]}")
                      .RequireComponent<PageView>();
    std::vector<int> rests;
    pages.PageChanged += [&](int page) { rests.push_back(page); };
    // A swipe of 50 falls back to page 0, and one of 300 turns to page 1. The third finds no
    // further page and rests at 1, which is reported again.
    for (const float swipe : {50.f, 300.f, 300.f}) {
        Ui.Drag(Vec2(640, 320), Vec2(640 - swipe, 320));
        RunFor(0.5f);
    }
    EXPECT_EQ(Get<RectTransform>("B").ScreenCenter(), Vec2(640, 320));
    pages.PreviousPage();
    RunFor(0.5f);
    EXPECT_THAT(rests, ElementsAre(0, 1, 1, 0));
}
