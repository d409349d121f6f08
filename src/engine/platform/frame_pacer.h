#pragma once

#include <chrono>

namespace Engine {

/// Holds the main loop to a frame rate by sleeping. It aims at fixed deadlines, so that oversleeping in one frame is
/// made up in the next, but it never hurries to make up for a slow one.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last call.
    float Wait(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

} // namespace Engine
