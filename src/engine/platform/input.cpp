/*
 * Takes over the events posted since the last frame, once per frame, and gives each the pointer
 * position that held at its moment.
 */
#include "engine/platform/input.h"

#include <utility>

namespace Engine {

Input& Input::Current()
{
    // The exchange also records the frame, so later calls within it return the same events.
    if (std::exchange(_frame, Time::FrameCount()) == Time::FrameCount())
        return *this;

    using enum InputEvent::Kind;
    _events.swap(_posted);
    _posted.clear();
    for (InputEvent& event : _events) {
        if (event.Type == PointerMove || event.Type == PointerDown || event.Type == PointerUp)
            _pointer = event.Position;
        event.Position = _pointer;
    }
    return *this;
}

} // namespace Engine
