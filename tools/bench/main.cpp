// Measures the game against its budgets and prints a table. It is run by hand, from a release build.

#include "bench.h"
#include "engine/core/log.h"

#include <ctime>

namespace Bench {
namespace {

// Counts only the time that the calling thread spends on a processor. Sleeping, waiting and the
// work of other threads do not show in it.
double ProcessorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

// Answers the mean time, the 99th percentile of the times and the median of the allocations. It
// needs at least one repeat.
Timing Measure(int repeats, const std::function<void()>& work)
{
    std::vector<double> times(repeats);
    std::vector<double> allocations(repeats);
    for (int i = 0; i < repeats; ++i) {
        // The allocations are read outside the timed stretch, before its start and after its end,
        // so that counting them does not add to the time.
        const std::size_t allocated = AllocationCount();
        const double start = ProcessorMilliseconds();
        work();
        times[i] = ProcessorMilliseconds() - start;
        allocations[i] = static_cast<double>(AllocationCount() - allocated);
    }
    // Each list is sorted by itself, so equal positions no longer belong to the same run. With 200
    // repeats the percentile is element 198, the second slowest; with 100 or fewer it is the
    // slowest.
    std::ranges::sort(times);
    std::ranges::sort(allocations);
    return {std::accumulate(times.begin(), times.end(), 0.0) / repeats, times[repeats * 99 / 100],
            allocations[repeats / 2]};
}

void PrintRow(std::string_view what, double value, std::string_view unit, std::optional<double> budget)
{
    fmt::print("{:<54}{:>8.3g} {:<3}", what, value, unit);
    // A value equal to its budget still passes. A miss is only printed and does not change the
    // exit code.
    if (budget)
        fmt::print("  at most {:.3g}{}", *budget, value > *budget ? "  MISSED" : "");
    fmt::print("\n");
    std::fflush(stdout);
}

} // namespace Bench

int main(int argc, char** argv)
{
    Log::SetTerminalLevel(Log::Level::Error);
    // The child started by MeasureLaunch arrives here. It has to branch off before the
    // measurements, or it would start a child of its own.
    if (argc == 3 && argv[1] == std::string_view(Bench::LaunchFlag)) {
        Bench::LaunchToMenu(argv[2]);
        return 0;
    }
    Bench::MeasureLaunch();
    Bench::MeasurePeace();
    Bench::MeasureLoads();
    Bench::MeasureBattles();
    Bench::MeasureAbilities();
}
