/*
 * Measures whole frames and loads of the real game, and prints them beside their budgets. `Rig`
 * borrows the fixture of the tests to run the game. Each battle is followed by the bare casting of
 * as many bodies, so that the share of the physics can be judged.
 */
#include "bench.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_painter.h"
#include "game/save/sample_runs.h"
#include "units/battle_fixture.h"

#include <malloc.h>

namespace Bench {
namespace {

/// The whole game without a window, as the tests build it.
class Rig final : public BattleFixture {
public:
    /// The town behind the main menu, played as an ordinary run with its screen up.
    void LoadFullTown() { StartGame({.Save = Game::Save::SampleRuns::Backdrop()}); }

private:
    // The test framework leaves this abstract, and a `Rig` is made directly, outside any test.
    void TestBody() override {}
};

double HeapMegabytes()
{
    // Counts the bytes in use, so memory that was freed but is still held by the allocator does
    // not show as growth.
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

double MeasureBattle(int fighters, std::optional<double> meanBudget, std::optional<double> peakBudget)
{
    constexpr float secondsToTheClash = 16;
    // Each side has ten of these parts, split six, three and one: 100 fighters make 5 to a part
    // and 50 to a side. Counts should be multiples of 20, or the division drops some.
    const int tenthOfASide = fighters / 20;
    Rig rig;
    rig.BeginBattle({{6 * tenthOfASide, "1", {"TieJian", "BanJia"}},
                     {3 * tenthOfASide, "2", {"GongJian"}},
                     {tenthOfASide, "7", {"TieJian", "Ma"}}},
                    {{6 * tenthOfASide, "203"}, {3 * tenthOfASide, "202"}, {tenthOfASide, "153"}});
    // Lets the armies meet first, so that the frames measured are those of the fight.
    rig.RunFor(secondsToTheClash);

    // Painted once, before the measured frames, which only step the game.
    Engine::DrawList list;
    Engine::PaintScene(list);
    const Timing frame = Measure(500, [&] { rig.Step(); });
    PrintRow(fmt::format("Battle of {}: a frame, mean", fighters), frame.Mean, "ms", meanBudget);
    PrintRow("  99th percentile", frame.Percentile99, "ms", peakBudget);
    PrintRow("  draw calls", static_cast<double>(list.Data().Batches.size()), "", 150);
    return frame.Mean;
}

void PrintCasts(int bodies)
{
    const Timing step = MeasureEngineCasts(bodies);
    PrintRow("  as many bodies casting through the engine", step.Mean, "ms");
    PrintRow("    allocations in a step", step.Allocations, "", 0);
    PrintRow("  the same with Box2D's bare routines", MeasureBareCasts(bodies).Mean, "ms");
}

} // namespace

void MeasurePeace()
{
    Rig rig;
    rig.LoadFullTown();
    rig.RunFor(10);
    PrintRow("A full town in peace: a frame", Measure(2000, [&] { rig.Step(); }).Mean, "ms", 0.2);
}

void MeasureBattles()
{
    MeasureBattle(100, {}, {});
    PrintCasts(100);
    const double mean = MeasureBattle(400, 2, 6);
    PrintCasts(400);
    // The budget follows from the battle of 400: if that took 1.5 ms, this one may take 6 ms. It
    // checks how the cost grows, whatever the machine.
    MeasureBattle(1000, 4 * mean, {});
    PrintCasts(1000);
}

void MeasureLoads()
{
    // The first loads fill the caches and the pools.
    constexpr int warmUps = 5;
    Rig rig;
    Measure(warmUps, [&] { rig.LoadFullTown(); });
    // Taken after the warm-up, so that the growth shows what repeated loads leave behind and not
    // the first filling of the caches.
    const double before = HeapMegabytes();
    const Timing load = Measure(50, [&] { rig.LoadFullTown(); });
    PrintRow("Loading that town, without the fixed waits", load.Mean, "ms", 200);
    PrintRow("  growth of the heap over 50 loads", HeapMegabytes() - before, "MB", 1);
}

} // namespace Bench
