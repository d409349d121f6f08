#pragma once

#include "engine/platform/input.h"
#include "engine/render/draw_list.h"
#include "support/engine_fixture.h"

#include <map>
#include <random>

/// Works the pointer and the keys at random, and waits for nothing: not for a dialog to close, nor for a load to end.
/// To get deep into the game it mostly aims at controls within reach, and prefers those that it has used least.
class RandomPlayer {
public:
    RandomPlayer(EngineFixture& fixture, std::uint64_t seed) : _fixture(fixture), _generator(seed) {}

    /// One tap, long press, drag or the like, with the frames that it takes.
    void MakeGesture();

    /// Begins a drag and does not end it.
    void GrabSomething();

    int EventCount() const { return _eventCount; }
    /// How much real time has passed since a control was last found within reach.
    float SecondsWithoutControls() const { return _secondsWithoutControls; }

    /// From 0 up to but not including `count`. The game's own generator is left alone.
    int Below(std::size_t count) { return static_cast<int>(_generator() % count); }
    bool OneIn(int count) { return Below(count) == 0; }

private:
    using Kind = Engine::InputEvent::Kind;

    Vec2 AnyPoint();
    Vec2 PointOn(SceneObject& control);
    Vec2 ChooseTarget();

    void Tap(Vec2 point);
    void TapRepeatedly(Vec2 point);
    void Drag(Vec2 from, float holdSeconds);
    void Type();
    void Resize();

    void Send(Engine::InputEvent event);
    void Wait(float seconds);
    void StepFrame(float seconds);

    EngineFixture& _fixture;
    std::mt19937_64 _generator;
    std::map<std::string, int> _usesByPath;
    Engine::DrawList _picture;
    int _eventCount = 0;
    float _secondsWithoutControls = 0;
};
