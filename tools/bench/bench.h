#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace Bench {

/// Milliseconds of processor time, which other programs on the machine hardly disturb.
struct Timing {
    double Mean = 0;
    double Percentile99 = 0;
    /// The median number of calls to `operator new`.
    double Allocations = 0;
};

/// How often this thread has called `operator new`. Stays 0 under the address sanitizer, which has its own.
std::size_t AllocationCount();

Timing Measure(int repeats, const std::function<void()>& work);
void PrintRow(std::string_view what, double value, std::string_view unit, std::optional<double> budget = {});

void MeasurePeace();
void MeasureBattles();
void MeasureLoads();
void MeasureAbilities();

/// One step of so many moving bodies that each cast once: through the engine, and with Box2D's routines alone.
Timing MeasureEngineCasts(int bodies);
Timing MeasureBareCasts(int bodies);

/// Times a second process of this program, started with `LaunchFlag`, which calls `LaunchToMenu`.
void MeasureLaunch();
inline constexpr const char* LaunchFlag = "--launch";
void LaunchToMenu(const char* dataFolder);

} // namespace Bench
