/*
 * Feeds random input to the game and steps its frames. `MakeGesture` picks a target and a gesture,
 * the gesture breaks into events, and `Send` posts each one and steps a frame after about half of
 * them. `ChooseTarget` and `StepFrame` share the clock of seconds without controls: the one resets
 * it when it finds a control, the other runs it on. Random numbers all come from `Below`, and so
 * from the one seeded generator.
 */
#include "support/game/random_player.h"

#include "engine/platform/screen.h"
#include "engine/render/scene_painter.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer.h"
#include "support/ui_driver.h"

using namespace Engine;

namespace {

constexpr float SlowFrame = 0.1f;
constexpr int FramesPerPicture = 150;

/// Most runs should live to see a fight.
bool LeavesTheRun(SceneObject& control)
{
    // `Find` falls back on hidden panels, so `IsShown` is asked first. The names below count only
    // within this panel.
    const SceneObject* settings = UiDriver::IsShown("SettingPanel") ? UiDriver::Find("SettingPanel") : nullptr;
    return settings && control.IsWithin(*settings) &&
           (control.Name == "Settle" || control.Name == "Exit" || control.Name == "Load");
}

bool IsWithinReach(SceneObject& control, Vec2 point)
{
    if (!Rect{{0, 0}, Shared<Screen>().Size()}.Contains(point))
        return false;
    // The hit object and the control must lead to the same handler: a label on a button counts as
    // the button, while a dialog that covers it puts it out of reach.
    const SceneObject* hit = Canvas::Current()->ObjectAt(point);
    return hit && hit->GetComponentInParent<PressHandler>() == control.GetComponent<PressHandler>();
}

/// Spells, buildings and sliders.
bool IsDraggable(Vec2 point)
{
    const SceneObject* hit = Canvas::Current()->ObjectAt(point);
    return hit && dynamic_cast<DragHandler*>(hit->GetComponentInParent<PressHandler>());
}

void CollectControls(SceneObject& object, std::vector<SceneObject*>& controls)
{
    // An inactive object hides all that is below it, so the walk ends here.
    if (!object.IsActive())
        return;
    if (object.GetComponent<PressHandler>())
        controls.push_back(&object);
    for (SceneObject* child : object.Children())
        CollectControls(*child, controls);
}

} // namespace

void RandomPlayer::MakeGesture()
{
    const Vec2 target = OneIn(5) ? AnyPoint() : ChooseTarget();
    // The bounds below add up: of 100 rolls 50 tap, 12 tap repeatedly, 10 drag at once, 14 drag
    // after a hold, 7 turn the wheel, 3 type, 1 resizes and 3 wait for 1 to 3 s. Half of the
    // gestures on something draggable bypass this and drag after a hold.
    const int roll = Below(100);
    if (IsDraggable(target) && OneIn(2))
        Drag(target, 0.6f);
    else if (roll < 50)
        Tap(target);
    else if (roll < 62)
        TapRepeatedly(target);
    else if (roll < 72)
        Drag(target, 0);
    else if (roll < 86)
        Drag(target, 0.6f);
    else if (roll < 93)
        Send({.Type = Kind::Wheel, .Position = target, .Scroll = Vec2(Below(3) - 1, Below(21) - 10)});
    else if (roll < 96)
        Type();
    else if (roll < 97)
        Resize();
    else
        Wait(static_cast<float>(1 + Below(3)));
}

void RandomPlayer::GrabSomething()
{
    Vec2 target = ChooseTarget();
    // After 20 further draws the press lands on the last target, draggable or not. A control drawn
    // here counts as used even when it is passed over.
    for (int tries = 20; tries > 0 && !IsDraggable(target); --tries)
        target = ChooseTarget();
    Send({.Type = Kind::PointerDown, .Position = target});
    Wait(0.7f);
    Send({.Type = Kind::PointerMove, .Position = AnyPoint()});
    StepFrame(SlowFrame);
}

Vec2 RandomPlayer::AnyPoint()
{
    // A held pointer is reported beyond the window's edge too.
    constexpr int margin = 20;
    const Screen& screen = Shared<Screen>();
    // With a width of 1280 the draw runs from 0 to 1319, and x after the shift from -20 to 1299.
    const int x = Below(screen.Width + 2 * margin);
    return Vec2(x, Below(screen.Height + 2 * margin)) - Vec2(margin);
}

Vec2 RandomPlayer::PointOn(SceneObject& control)
{
    RectTransform& box = RectTransform::Of(control);
    auto* label = control.GetComponent<Label>();
    const std::vector<TextLink> links = label ? label->Links() : std::vector<TextLink>();
    // A text with links is aimed at one of them, since its centre may lie beside them all.
    return links.empty() ? box.ScreenCenter() : box.LocalToScreen(links[Below(links.size())].Bounds.Center());
}

Vec2 RandomPlayer::ChooseTarget()
{
    std::vector<SceneObject*> controls;
    CollectControls(Canvas::Current()->Node(), controls);

    std::vector<std::pair<int, SceneObject*>> ranked;
    // The lowest rank is tried first. A control never used ranks from 3 to 3000, one used 9 times
    // from 12 to 12000, so the new one mostly wins but not always. Uses are counted by path, so a
    // control that is made again under the same path keeps its count.
    for (SceneObject* control : controls)
        ranked.emplace_back((1 + Below(1000)) * (3 + _usesByPath[control->Path()]), control);
    std::ranges::stable_sort(ranked, {}, &std::pair<int, SceneObject*>::first);

    for (const auto& [rank, control] : ranked) {
        const Vec2 point = PointOn(*control);
        // A control that would leave the run is let through only one time in four.
        if (!IsWithinReach(*control, point) || (LeavesTheRun(*control) && !OneIn(4)))
            continue;
        ++_usesByPath[control->Path()];
        _secondsWithoutControls = 0;
        return point;
    }
    // Nothing was within reach, so the clock of seconds without controls is not reset.
    return AnyPoint();
}

void RandomPlayer::Tap(Vec2 point)
{
    Send({.Type = Kind::PointerMove, .Position = point});
    Send({.Type = Kind::PointerDown, .Position = point});
    Send({.Type = Kind::PointerUp, .Position = point});
    // Without this frame the next gesture can fall into the same frame as the release.
    if (!OneIn(4))
        StepFrame(SlowFrame);
}

void RandomPlayer::TapRepeatedly(Vec2 point)
{
    for (int left = 2 + Below(3); left > 0; --left) {
        Send({.Type = Kind::PointerDown, .Position = point});
        Send({.Type = Kind::PointerUp, .Position = point});
    }
}

void RandomPlayer::Drag(Vec2 from, float holdSeconds)
{
    Send({.Type = Kind::PointerDown, .Position = from});
    Wait(holdSeconds);
    // One drag in four moves nowhere, which after a hold makes a long press.
    const Vec2 to = OneIn(4) ? from : AnyPoint();
    const int steps = 1 + Below(6);
    for (int step = 1; step <= steps; ++step)
        Send({.Type = Kind::PointerMove,
              .Position = Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps))});
    // Now and then the release is lost, or the focus is.
    if (!OneIn(12))
        Send({.Type = OneIn(12) ? Kind::FocusLost : Kind::PointerUp, .Position = to});
}

void RandomPlayer::Type()
{
    static constexpr std::array texts{"守城人", "a", " ", "<size=900>", "&name=%", "\xe5\xae", "😀\n"};
    for (int left = 1 + Below(4); left > 0; --left) {
        // The `+ 1` brings `Key::Escape` itself into the draw.
        if (OneIn(2))
            Send({.Type = Kind::KeyDown, .Code = static_cast<Key>(Below(static_cast<int>(Key::Escape) + 1))});
        else
            Send({.Type = OneIn(4) ? Kind::Composition : Kind::Text, .Text = texts[Below(texts.size())]});
    }
}

void RandomPlayer::Resize()
{
    static const std::array sizes{Vec2i(1280, 640), Vec2i(1920, 1080), Vec2i(2400, 1080), Vec2i(640, 900)};
    const Vec2i size = sizes[Below(sizes.size())];
    // `AnyPoint` reads the screen at each call, so later points follow the new size.
    UiDriver::SetScreenSize(size.x, size.y);
}

/// About half of all events share their frame with the next.
void RandomPlayer::Send(InputEvent event)
{
    Shared<Input>().Post(std::move(event));
    ++_eventCount;
    if (OneIn(2))
        StepFrame(EngineFixture::FrameSeconds);
}

void RandomPlayer::Wait(float seconds)
{
    // Rounded, as a quotient of floats such as 0.6 / 0.1 may fall just short of the whole number.
    // A wait of 0 steps no frame, which the drag without a hold relies on.
    for (int left = RoundToInt(seconds / SlowFrame); left > 0; --left)
        StepFrame(SlowFrame);
}

void RandomPlayer::StepFrame(float seconds)
{
    _fixture.StepFrame(seconds);
    _secondsWithoutControls += seconds;
    if (OneIn(FramesPerPicture))
        PaintScene(_picture);
}
