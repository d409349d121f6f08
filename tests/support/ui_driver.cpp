/*
 * Works the interface as a user would: finds controls by path on the current canvas, turns
 * gestures into input events and steps the fixture so that the game can answer. `SendPointer`
 * remembers where the pointer is, which `MoveTo` starts from and `Release` lets go at, so a
 * gesture can be put together from `Press`, `MoveTo` and `Release`. A control that is missing or
 * covered, or a wait in vain, throws through `Fail` with a reason that can be read in a test's
 * output.
 */
#include "support/ui_driver.h"

#include "engine/assets/asset_store.h"
#include "engine/core/errors.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_painter.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace Engine;

namespace {

constexpr int StepsPerMove = 6;

[[noreturn]] void Fail(const std::string& reason)
{
    throw InvalidOperationError(reason);
}

Canvas& TheCanvas()
{
    if (!Canvas::Current())
        Fail("there is no canvas");
    return *Canvas::Current();
}

/// Level by level, so that the nearest match comes first.
SceneObject* Search(SceneObject& start, std::string_view path, bool onlyShown)
{
    // Nothing is left of the path, so this object is the match.
    if (path.empty())
        return &start;
    const std::size_t slash = path.find('/');
    // "Shop/List/Buy" splits into "Shop" and "List/Buy". A step need not be a direct child of the
    // one before; it may lie at any depth below it.
    const std::string name(path.substr(0, slash));
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    std::vector<SceneObject*> queue = start.Children();
    // By index, as the queue grows within the loop and iterators would not survive that.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject& object = *queue[i];
        // Its children are not queued either, so the whole branch is left out.
        if (object.IsDestroying() || (onlyShown && !object.IsActiveInScene()))
            continue;
        const bool matches = object.Name == name || object.Name == name + "(Clone)";
        // A match whose branch lacks the rest of the path is no dead end: the search goes on with
        // its children and the other candidates.
        if (SceneObject* found = matches ? Search(object, rest, onlyShown) : nullptr)
            return found;
        queue.insert(queue.end(), object.Children().begin(), object.Children().end());
    }
    return nullptr;
}

void ScrollIntoView(SceneObject& control)
{
    // Views can be nested, so each one above the control is scrolled, the innermost first.
    for (SceneObject* above = control.Parent(); above; above = above->Parent()) {
        if (auto* view = above->GetComponent<ScrollView>())
            view->Reveal(RectTransform::Of(control));
    }
}

std::vector<Label*> ShownLabels(const SceneObject& root)
{
    return root.IsActiveInScene() ? root.GetComponentsInChildren<Label>() : std::vector<Label*>();
}

} // namespace

// The centre as it is now; `Press` works it out again once it has scrolled.
UiDriver::Target::Target(SceneObject& control) : Point(RectTransform::Of(control).ScreenCenter()), Object(control) {}

SceneObject& UiDriver::CreateCanvas()
{
    const auto source = Assets().Load<Template>(Template::AddressOf("Common/UICanvas"));
    SceneObject& canvas = source->Instantiate();
    canvas.Name = source->Name();
    return canvas;
}

void UiDriver::SetScreenSize(int width, int height)
{
    Shared<Screen>().Width = width;
    Shared<Screen>().Height = height;
    // Comes after the new size is set, so that the canvas refreshes for that size and not for the
    // one before.
    TheCanvas().Refresh();
}

SceneObject* UiDriver::Find(std::string_view path)
{
    // What is shown goes first, so that a hidden control of the same name nearer to the root does
    // not mask it.
    SceneObject* shown = Search(TheCanvas().Node(), path, true);
    return shown ? shown : Search(TheCanvas().Node(), path, false);
}

SceneObject& UiDriver::Control(std::string_view path)
{
    SceneObject* control = Find(path);
    if (!control)
        Fail(fmt::format("there is no control '{}'", path));
    return *control;
}

bool UiDriver::IsShown(std::string_view path)
{
    return Search(TheCanvas().Node(), path, true) != nullptr;
}

// The first label counts. A control without a shown label is an error here, while `AllText`
// answers with an empty string.
std::string UiDriver::Text(std::string_view path)
{
    const auto labels = ShownLabels(Control(path));
    if (labels.empty())
        Fail(fmt::format("'{}' shows no text", path));
    return labels.front()->Text();
}

std::string UiDriver::AllText(std::string_view path)
{
    std::string lines;
    for (const Label* label : ShownLabels(Control(path)))
        lines += label->Text() + "\n";
    return lines;
}

bool UiDriver::IsReachable(SceneObject& control)
{
    // Only the centre is tried: a control with its centre covered is out of reach even if its
    // edges are free.
    const Vec2 point = RectTransform::Of(control).ScreenCenter();
    const SceneObject* hit = TheCanvas().ObjectAt(point);
    if (!hit || !control.IsActiveInScene() || !Rect{{0, 0}, Shared<Screen>().Size()}.Contains(point))
        return false;
    // A label or an icon is pressed through the button that bears it.
    const auto* handler = control.GetComponentInParent<PressHandler>();
    return hit->IsWithin(control) || (handler && hit->GetComponentInParent<PressHandler>() == handler);
}

// Turns a place in the scene into the screen point that the gestures take.
Vec2 UiDriver::World(Vec2 point)
{
    return Camera::Main()->WorldToScreenPoint(point);
}

void UiDriver::Tap(Target target)
{
    Press(target);
    Release();
}

void UiDriver::Press(Target target)
{
    // A target that is a bare point has no object, and is pressed without any check of what lies
    // there.
    if (SceneObject* control = target.Object.Get()) {
        ScrollIntoView(*control);
        // Scrolling may have moved the control, so its centre is taken anew before the check and
        // the press.
        target = *control;
        if (!IsReachable(*control)) {
            const SceneObject* hit = TheCanvas().ObjectAt(target.Point);
            Fail(fmt::format("'{}' is hidden or covered: a press there hits '{}'", control->Path(),
                             hit ? hit->Path() : ""));
        }
    }
    SendPointer(InputEvent::Kind::PointerDown, target.Point);
}

// Leaves the pointer down; `Release` ends the press.
void UiDriver::LongPress(Target target, float seconds)
{
    Press(target);
    _fixture.RunFor(seconds);
}

void UiDriver::Drag(Target from, Target to)
{
    Press(from);
    MoveTo(to);
    Release();
}

void UiDriver::TapText(std::string_view text)
{
    const auto labels = ShownLabels(TheCanvas().Node());
    // Searched from the back, as the last label in the order of the tree is taken for the topmost.
    // The text must match as a whole, and a label with no control above it is passed over.
    const auto topmost = std::find_if(labels.rbegin(), labels.rend(), [&](const Label* label) {
        return label->Text() == text && label->Node().GetComponentInParent<Engine::Control>();
    });
    if (topmost == labels.rend())
        Fail(fmt::format("no button reads '{}'", text));
    Tap(**topmost);
}

void UiDriver::TapLink(std::string_view id)
{
    const auto labels = ShownLabels(TheCanvas().Node());
    for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
        for (const TextLink& link : (*label)->Links()) {
            const Vec2 point = (*label)->Box().LocalToScreen(link.Bounds.Center());
            // The label itself must be hit at the link, so covered text does not count. The tap
            // goes to the bare point, since a target made from the label would aim at its centre.
            if (link.Id == id && TheCanvas().ObjectAt(point) == &(*label)->Node())
                return Tap(point);
        }
    }
    Fail(fmt::format("no text within reach has the link '{}'", id));
}

void UiDriver::MoveTo(Target target)
{
    // Kept aside, because each step below changes `_pointer`. From x = 0 to 60 the moves go to 10,
    // 20 and so on up to 60, with a frame after each.
    const Vec2 start = _pointer;
    for (int step = 1; step <= StepsPerMove; ++step)
        SendPointer(InputEvent::Kind::PointerMove, Lerp(start, target.Point, static_cast<float>(step) / StepsPerMove));
}

void UiDriver::Release()
{
    SendPointer(InputEvent::Kind::PointerUp, _pointer);
}

void UiDriver::Wheel(Target target, float notches)
{
    // The wheel event carries no position of its own, so the pointer is brought over the target
    // first.
    SendPointer(InputEvent::Kind::PointerMove, target.Point);
    Send({.Type = InputEvent::Kind::Wheel, .Scroll = {0, notches}});
}

void UiDriver::Type(Target field, std::string text)
{
    Tap(field);
    // Backspace deletes what is before the cursor, so the cursor has to be at the end.
    PressKey(Key::End);
    // What the pointer hits must belong to a text field.
    const auto& typedInto = TheCanvas().ObjectAt(_pointer)->GetComponentInParent<TextField>()->Text();
    // One Backspace for each byte, which is at least one for each character. They are only posted
    // here, and no frame is stepped until the new text is sent, so the length stays as it was
    // read.
    for (std::size_t left = typedInto.size(); left > 0; --left)
        Shared<Input>().Post({.Type = InputEvent::Kind::KeyDown, .Code = Key::Backspace});
    Send({.Type = InputEvent::Kind::Text, .Text = std::move(text)});
}

void UiDriver::PressKey(Key key)
{
    Send({.Type = InputEvent::Kind::KeyDown, .Code = key});
}

void UiDriver::Send(InputEvent event)
{
    Shared<Input>().Post(std::move(event));
    _fixture.Step();
}

void UiDriver::WaitFor(const std::function<bool()>& condition, float seconds)
{
    if (!_fixture.RunUntil(condition, seconds))
        Fail(fmt::format("waited {} s in vain; the screen reads:\n{}", seconds, AllText()));
}

void UiDriver::WaitForServer(const std::function<bool()>& condition, float seconds)
{
    WaitFor(
        [&] {
            // Stepped frames need not take real time, but a server's answer does, so each look at
            // the condition lets a millisecond pass.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        },
        seconds);
}

void UiDriver::WaitUntilShown(std::string_view path, float seconds)
{
    WaitFor([&] { return IsShown(path); }, seconds);
}

void UiDriver::WaitUntilHidden(std::string_view path, float seconds)
{
    // Also met at once when there is no such control at all.
    WaitFor([&] { return !IsShown(path); }, seconds);
}

void UiDriver::TakePictures(std::string_view name)
{
    const char* folder = std::getenv("TARNHOLM_PICTURES");
    // A copy, as the sizes below overwrite the shared screen and this one is put back at the end.
    const Screen before = Shared<Screen>();
    for (const Vec2i& size : {Vec2i(1280, 640), Vec2i(1920, 1080), Vec2i(2400, 1080)}) {
        SetScreenSize(size.x, size.y);
        _fixture.Step();
        if (folder) {
            std::filesystem::create_directories(folder);
            SavePicture(std::filesystem::path(folder) / fmt::format("{}-{}x{}.png", name, size.x, size.y));
        } else if (size.x == 1280) {
            DrawList list;
            PaintScene(list, false);
        }
    }
    SetScreenSize(before.Width, before.Height);
    _fixture.Step();
}

void UiDriver::SendPointer(InputEvent::Kind kind, Vec2 point)
{
    _pointer = point;
    Send({.Type = kind, .Position = point});
}
