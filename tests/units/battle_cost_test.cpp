/*
 * Measures the processor time of a frame while two large armies are fighting. The battle is built
 * by the fixture and run until the sides have met, and only then is a fixed run of frames timed
 * and averaged.
 */
#include "units/battle_fixture.h"

#include <ctime>

namespace {

#if defined(__OPTIMIZE__) && !__has_feature(address_sanitizer)
constexpr bool IsTimingMeaningful = true;
#else
constexpr bool IsTimingMeaningful = false;
#endif

/// The parameter is the number of fighters and the milliseconds of processor time that a frame may take.
class BattleCostTest : public BattleFixture, public testing::WithParamInterface<std::pair<int, double>> {};

TEST_P(BattleCostTest, AFrameOfTheFirstClashStaysWithinItsBudget)
{
    if (!IsTimingMeaningful)
        GTEST_SKIP() << "only an optimised build is timed";
    const auto [fighters, budget] = GetParam();
    // Each side gets half of the fighters, split 6:3:1. With 400 fighters a tenth is 20, giving
    // 120, 60 and 20 on either side.
    const int tenth = fighters / 20;
    BeginBattle(
        {{6 * tenth, "1", {"TieJian", "BanJia"}}, {3 * tenth, "2", {"GongJian"}}, {tenth, "7", {"TieJian", "Ma"}}},
        {{6 * tenth, "203"}, {3 * tenth, "202"}, {tenth, "153"}});
    RunFor(16);

    constexpr int frames = 500;
    // This clock counts processor time, so waiting for other programs is not charged to the frame.
    const std::clock_t start = std::clock();
    Step(frames);
    const double milliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / frames;
    fmt::print("{} fighters: {:.2f} ms a frame\n", fighters, milliseconds);
    // If the battle had ended early, cheap idle frames would have lowered the average.
    EXPECT_TRUE(IsFighting());
    EXPECT_LT(milliseconds, budget);
}

INSTANTIATE_TEST_SUITE_P(, BattleCostTest, testing::Values(std::pair(400, 2.0), std::pair(1000, 8.0)));

} // namespace
