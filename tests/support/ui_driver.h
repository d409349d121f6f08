#pragma once

#include "engine/platform/input.h"
#include "support/engine_fixture.h"

/// Plays the player: it posts the events that a window would and steps the frames in between.
///
/// A control is named by its path below the canvas ("layout1/MainPanel(Clone)/Image/Start"), or more briefly by any
/// object's name followed by a path below it ("MainPanel/Start": "(Clone)" may be left out, and each name may lie any
/// number of levels down). What is on screen is preferred. Whatever goes wrong throws, which fails the test.
class UiDriver {
public:
    /// A point of the screen: given as such, or the centre of a control.
    struct Target {
        Target(Vec2 screenPoint) : Point(screenPoint) {}
        Target(SceneObject& control);
        Target(const Engine::Component& control) : Target(control.Node()) {}
        Target(const std::string& path) : Target(Control(path)) {}
        Target(const char* path) : Target(Control(path)) {}

        Vec2 Point{0};
        Handle<SceneObject> Object;
    };

    explicit UiDriver(EngineFixture& fixture) : _fixture(fixture) {}

    /// For tests that do not start the whole application.
    static SceneObject& CreateCanvas();
    static void SetScreenSize(int width, int height);

    /// Null when there is none.
    static SceneObject* Find(std::string_view path);
    static SceneObject& Control(std::string_view path);
    static bool IsShown(std::string_view path);
    /// The text of the first shown label on or below a control.
    static std::string Text(std::string_view path);
    /// The texts of all shown labels on and below a control, one to a line; by default those of the whole canvas.
    static std::string AllText(std::string_view path = {});
    /// Whether a press on the control's centre would get to it.
    static bool IsReachable(SceneObject& control);
    /// Where the main camera shows a point of the world.
    static Vec2 World(Vec2 point);

    /// These scroll a control into view first, and throw when it is hidden or covered.
    void Tap(Target target);
    void Press(Target target);
    /// Keeps the pointer down afterwards; go on with `MoveTo` and `Release`.
    void LongPress(Target target, float seconds = 0.6f);
    void Drag(Target from, Target to);
    /// Taps the button that bears this text.
    void TapText(std::string_view text);
    /// Taps the link of that id in whichever label shows it.
    void TapLink(std::string_view id);

    /// In several steps, a frame each.
    void MoveTo(Target target);
    void Release();
    /// Positive notches scroll toward the top.
    void Wheel(Target target, float notches);

    /// Taps a text field and replaces what it holds.
    void Type(Target field, std::string text);
    void PressKey(Engine::Key key);
    /// Any other event, followed by a frame.
    void Send(Engine::InputEvent event);

    void WaitFor(const std::function<bool()>& condition, float seconds = 10);
    /// Steps until the condition holds, leaving a server on another thread real time to answer between the frames.
    void WaitForServer(const std::function<bool()>& condition, float seconds = 60);
    void WaitUntilShown(std::string_view path, float seconds = 10);
    void WaitUntilHidden(std::string_view path, float seconds = 10);

    /// Writes "<name>-<width>x<height>.png" for each usual shape of screen into the folder that the variable
    /// TARNHOLM_PICTURES names. Without the variable it only draws, which still shows up errors.
    void TakePictures(std::string_view name);

private:
    void SendPointer(Engine::InputEvent::Kind kind, Vec2 point);

    EngineFixture& _fixture;
    Vec2 _pointer{0};
};
