/*
 * Reads the wall time from the system or, once `Set` was called, from a stored start plus the
 * stepped real time.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace Engine {
namespace {

std::int64_t SteppedMilliseconds()
{
    return static_cast<std::int64_t>(Time::RealNow() * 1000);
}

} // namespace

std::int64_t WallClock::UtcMilliseconds()
{
    if (const auto start = Shared<WallClock>()._setAtStart)
        return *start + SteppedMilliseconds();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

DateTime WallClock::Local()
{
    return ToLocal(UtcMilliseconds());
}

DateTime WallClock::ToLocal(std::int64_t utcMilliseconds)
{
    const std::time_t seconds = utcMilliseconds / 1000;
    std::tm parts{};
    // A set clock ignores the machine's zone, so its dates are the same everywhere.
    if (Shared<WallClock>()._setAtStart)
        gmtime_r(&seconds, &parts);
    else
        localtime_r(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

void WallClock::Set(std::int64_t utcMilliseconds)
{
    // Takes off the time already stepped, which reading adds back: 50000 set after 3 seconds
    // stores 47000.
    Shared<WallClock>()._setAtStart = utcMilliseconds - SteppedMilliseconds();
}

} // namespace Engine
