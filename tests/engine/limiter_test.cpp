#include "engine/platform/limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Engine::Limiter;

/// The peak at the end of a second of a tone that was mixed at that level.
int PeakOfTone(Limiter& limiter, int level, int highestAllowed)
{
    std::vector<std::int16_t> samples(88200);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(level / Limiter::Headroom * std::sin(static_cast<double>(i) / 30));
    limiter.Process(samples);
    EXPECT_LE(*std::ranges::max_element(samples), highestAllowed);
    return *std::max_element(samples.end() - 1000, samples.end());
}

TEST(Limiter, TurnsDownOnlyWhatWouldClipAndRecovers)
{
    Limiter limiter;
    EXPECT_NEAR(PeakOfTone(limiter, 20000, 20000), 20000, 10);
    EXPECT_GT(PeakOfTone(limiter, 100000, 30000), 28000);
    EXPECT_NEAR(PeakOfTone(limiter, 20000, 20000), 20000, 50);
}

} // namespace
