/*
 * Checks which object a pointer action reaches and which events follow, in what order. Recorder
 * writes the events it receives into a string, and PointerTest counts button clicks. Ui plays the
 * pointer, and both records are emptied between steps where a test goes on, so that each
 * expectation covers one action.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "support/canvas_fixture.h"

using namespace Engine;

namespace {

class Recorder final : public Component, public PressHandler, public DragHandler {
public:
    std::string Events;

    void OnPointerDown(const PointerEvent&) override { Events += "down "; }
    void OnPointerUp(const PointerEvent&) override { Events += "up "; }
    void OnPointerClick(const PointerEvent&) override { Events += "click "; }
    void OnBeginDrag(const PointerEvent&) override { Events += "begin "; }
    // Repeated drag events are written once, as their number depends on how the pointer is moved.
    void OnDrag(const PointerEvent&) override { Events += Events.ends_with("drag ") ? "" : "drag "; }
    void OnEndDrag(const PointerEvent&) override { Events += "end "; }
};

class PointerTest : public CanvasFixture {
public:
    static constexpr Vec2 Middle{640, 320};
    int Clicks = 0;

    Button& CountClicks(std::string_view path)
    {
        Get<Button>(path).Clicked += [this] { ++Clicks; };
        return Get<Button>(path);
    }
};

TEST_F(PointerTest, EventsBubbleAndComeInOrder)
{
    auto& card = Add("{Rect: {Size: 200}, children: [{Rect: {Size: 50}, Image: {}}]}").AddComponent<Recorder>();
    // The press lands on the child, and its events rise to the card. Moving by 9 is still a click.
    // After 60 the pointer is within the card's half width of 100, so a click comes between up and
    // end; after 400 it is outside, and none comes.
    Ui.Drag(Middle, Middle + Vec2(9, 0));
    EXPECT_EQ(std::exchange(card.Events, {}), "down up click ");
    Ui.Drag(Middle, Middle + Vec2(60, 0));
    EXPECT_EQ(std::exchange(card.Events, {}), "down begin drag up click end ");
    Ui.Drag(Middle, Middle + Vec2(400, 0));
    EXPECT_EQ(std::exchange(card.Events, {}), "down begin drag up end ");

    Ui.Press(Middle);
    // Losing the focus ends the press with an up but no click, and the later release adds nothing.
    Ui.Send({.Type = InputEvent::Kind::FocusLost});
    Ui.Release();
    EXPECT_EQ(std::exchange(card.Events, {}), "down up ");

    Ui.Press(Middle);
    // A card switched off during a press hears nothing more, not even the up.
    card.Node().SetActive(false);
    Ui.Release();
    EXPECT_EQ(card.Events, "down ");
}

TEST_F(PointerTest, WhatLiesAboveDecidesWhetherAPressGetsThrough)
{
    Add("{name: Ok, Rect: {Size: 100}, Button: {}}");
    CountClicks("Ok");
    // Each cover is added after the button and so lies above it. An invisible image or a disabled
    // button still stops the press; a label, a scale of 0 or a group that lets input through does
    // not. Clipping cuts the 9000 wide child to a strip of 9 at the left, far from the middle.
    const std::pair<const char*, bool> covers[] = {
        {"{Rect: {At: Fill}, Image: {}}", false},
        {"{Rect: {At: Fill}, Image: {}, CanvasGroup: {Alpha: 0}}", false},
        {"{Rect: {At: Fill}, Button: {Interactable: false}}", false},
        {"{Rect: {At: Fill}, Label: {Text: 文字}}", true},
        {"{Rect: {At: Fill}, Image: {}, scale: 0}", true},
        {"{CanvasGroup: {BlocksInput: false}, children: [{Rect: {At: Fill}, Button: {}}]}", true},
        {"{Rect: {At: Left, Size: 9, Clip: true}, children: [{Rect: {Size: 9000}, Image: {}}]}", true},
    };
    for (const auto& [yaml, getsThrough] : covers) {
        SceneObject& cover = Add(yaml);
        Ui.Tap(Middle);
        EXPECT_EQ(std::exchange(Clicks, 0), getsThrough ? 1 : 0) << yaml;
        cover.Destroy();
    }

    // The group on the root disables the controls below it, though the button itself was not
    // changed.
    CanvasRoot.AddComponent<CanvasGroup>().SetInteractable(false);
    Ui.Tap("Ok");
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(Get<Button>("Ok").State(), ControlState::Disabled);
}

TEST_F(PointerTest, AListenerMayThrowOrDestroyItsButton)
{
    SceneObject& object = Add("{name: Ok, Rect: {Size: 100}, Button: {}}");
    // The counting listener was added first and so runs before this one, which destroys the button
    // and throws. The second click then finds no button, and the count stays at 1.
    CountClicks("Ok").Clicked += [&] {
        object.Destroy();
        throw std::runtime_error("broken listener");
    };
    ExpectError("broken listener");
    // Two clicks within one frame.
    for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp, InputEvent::Kind::PointerDown})
        Shared<Input>().Post({.Type = kind, .Position = Middle});
    Ui.Send({.Type = InputEvent::Kind::PointerUp, .Position = Middle});
    EXPECT_EQ(Clicks, 1);
}

TEST_F(PointerTest, DraggingAListScrollsItInsteadOfClicking)
{
    Add(R"(
name: List
extends: Common/ScrollView
with: {Spacing: 0}
Rect: {At: Center, Size: 200}
children:
  - {name: Content, children: [{name: First, Rect: {Size: [0, 1000]}, Button: {}}, {name: Last, Rect: {Size: [0, 200]}}]}
)");
    CountClicks("First");
    auto& list = Get<ScrollView>("List");

    // The content is 1200 high in a view of 200, which leaves 1000 to scroll. Dragging by 50
    // therefore moves the position from 1 to 0.95, and the button under the pointer gets no click.
    Ui.Press(Middle);
    Ui.MoveTo(Middle + Vec2(0, 50));
    EXPECT_NEAR(list.VerticalPosition(), 0.95f, 1e-3f);
    Ui.Release();
    EXPECT_EQ(Clicks, 0);
    RunFor(3);
    EXPECT_LT(list.VerticalPosition(), 0.92f) << "it glides on";

    // The wheel asks for more than is left, and the position stops at 1.
    Ui.Wheel(Middle, 100);
    EXPECT_EQ(list.VerticalPosition(), 1);
    list.SetVerticalPosition(0);
    EXPECT_EQ(Get<RectTransform>("Last").ScreenCenter().y, Middle.y);

    // What remains is as high as the view, so the old scroll offset would leave Last out of sight.
    Ui.Control("First").SetActive(false);
    Step();
    EXPECT_EQ(Get<RectTransform>("Last").ScreenCenter().y, Middle.y) << "a shrunk content comes back into view";
}

} // namespace
