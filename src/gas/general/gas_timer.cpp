#include "gas/general/gas_timer.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace GAS::General {

double GASTimer::CurrentTimeSeconds()
{
    return Self()._isPaused ? Self()._pauseTimeSeconds : Engine::Time::Now();
}

std::int64_t GASTimer::Timestamp()
{
    return Engine::WallClock::UtcMilliseconds() + Self()._deltaTime;
}

void GASTimer::UpdateCurrentFrameCount()
{
    GASTimer& self = Self();
    self._currentFrameCount =
        Engine::FloorToInt(static_cast<float>(Timestamp() - self._startTimestamp) / 1000 * FrameRate);
    self._timeDelta = Engine::Time::Delta() * self._timeSpeed;
}

void GASTimer::Pause()
{
    GASTimer& self = Self();
    self._isPaused = true;
    self._pauseTimestamp = Timestamp();
    self._pauseTimeSeconds = Engine::Time::Now();
}

void GASTimer::Unpause()
{
    GASTimer& self = Self();
    if (std::exchange(self._isPaused, false))
        self._deltaTime += self._pauseTimestamp - Timestamp();
}

} // namespace GAS::General
