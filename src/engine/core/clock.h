#pragma once

#include "engine/core/shared.h"

#include <cstdint>
#include <optional>

namespace Engine {

/// The frame's clocks. They move only when the runtime steps, so a test drives them by hand.
class Time {
public:
    static constexpr float FixedDelta = 0.02f;
    /// A longer frame counts as this long in game time.
    static constexpr float MaxDelta = 0.1f;

    /// Game seconds of this frame; inside a fixed step, `FixedDelta`.
    static float Delta() { return Shared<Time>()._delta; }
    static float UnscaledDelta() { return Shared<Time>()._unscaledDelta; }
    /// Game seconds since the start of the application.
    static double Now() { return Shared<Time>()._now; }
    static double RealNow() { return Shared<Time>()._realNow; }
    static std::int64_t FrameCount() { return Shared<Time>()._frameCount; }

    /// Game seconds per real second, from the next frame on. Frames go on at 0.
    static float Scale() { return Shared<Time>()._scale; }
    static void SetScale(float scale) { Shared<Time>()._scale = scale > 0 ? scale : 0; }

    static int TargetFrameRate() { return Shared<Time>()._targetFrameRate; }
    static void SetTargetFrameRate(int rate) { Shared<Time>()._targetFrameRate = rate; }

private:
    friend class Runtime;

    float _delta = 0;
    float _unscaledDelta = 0;
    float _scale = 1;
    double _now = 0;
    double _realNow = 0;
    std::int64_t _frameCount = 0;
    int _targetFrameRate = 60;
};

/// A moment on the calendar; months and days count from 1.
struct DateTime {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

/// The date and time of the world outside. No rule of a run may depend on it.
class WallClock {
public:
    static std::int64_t UtcMilliseconds();
    static DateTime Local();
    static DateTime ToLocal(std::int64_t utcMilliseconds);

    /// From now on the clock reads this moment plus the real time stepped since, and the local zone is UTC.
    static void Set(std::int64_t utcMilliseconds);

private:
    std::optional<std::int64_t> _setAtStart;
};

} // namespace Engine
