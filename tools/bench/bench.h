#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace Bench {

/// Milliseconds of processor time, which other programs on the machine hardly disturb.
struct Timing {
    double Mean = 0;
    double Percentile99 = 0;
};

Timing Measure(int repeats, const std::function<void()>& work);
void PrintRow(std::string_view what, double value, std::string_view unit, std::optional<double> budget = {});

void MeasurePeace();
void MeasureBattles();
void MeasureLoads();
void MeasureAbilities();

/// One step of so many moving bodies that each cast once: through the engine, and with Box2D's routines alone.
double EngineCastMilliseconds(int bodies);
double BareCastMilliseconds(int bodies);

/// Times a second process of this program, started with `LaunchFlag`, which calls `LaunchToMenu`.
void MeasureLaunch();
inline constexpr const char* LaunchFlag = "--launch";
void LaunchToMenu(const char* dataFolder);

} // namespace Bench
