#pragma once

#include "engine/core/shared.h"

#include <cstdint>

namespace GAS::General {

/// The ability system's clock. It follows the game's speed, and stands still while the system is paused.
class GASTimer {
public:
    /// Timeline frames per second.
    static constexpr int FrameRate = 30;

    /// Seconds of ability-system time in this frame.
    static float TimeDelta() { return Self()._timeDelta; }
    static void SetTimeDelta(float seconds) { Self()._timeDelta = seconds; }
    static float TimeSpeed() { return Self()._timeSpeed; }
    static void SetTimeSpeed(float speed) { Self()._timeSpeed = speed; }
    /// In double precision, so that periods stay exact hours into a game.
    static double CurrentTimeSeconds();

    /// Wall-clock milliseconds, less the time spent paused.
    static std::int64_t Timestamp();
    static std::int64_t TimestampSeconds() { return Timestamp() / 1000; }
    static std::int64_t StartTimestamp() { return Self()._startTimestamp; }
    static int CurrentFrameCount() { return Self()._currentFrameCount; }

    static void InitStartTimestamp() { Self()._startTimestamp = Timestamp(); }
    /// Advances the clock; once per engine frame.
    static void UpdateCurrentFrameCount();
    static void Pause();
    static void Unpause();

private:
    static GASTimer& Self() { return Engine::Shared<GASTimer>(); }

    float _timeDelta = 0;
    float _timeSpeed = 1;
    std::int64_t _deltaTime = 0;
    std::int64_t _startTimestamp = 0;
    int _currentFrameCount = 0;
    std::int64_t _pauseTimestamp = 0;
    bool _isPaused = false;
    double _pauseTimeSeconds = 0;
};

} // namespace GAS::General
