/*
 * Turns a frame rate into a deadline to sleep to, and counts rates below 1 as 1.
 */
#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {

float FramePacer::Wait(int framesPerSecond)
{
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // With a period of 20 ms and the last deadline at 0, a call at 15 sleeps until 20. A call at
    // 100 sets the deadline to 90 and returns at once, and the next is 110.
    _due = std::max(_due + period, Clock::now() - period / 2);
    std::this_thread::sleep_until(_due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
}

} // namespace Engine
