#include "fuzz/fuzz_target.h"
#include "fuzz/json_mutator.h"

namespace {

/// A target that refused even its seeds would fuzz nothing but the refusal.
TEST(FuzzTargets, AcceptTheirSeedsAndSurviveAFewChanges)
{
    for (const auto& [name, make] : Fuzz::Targets) {
        SCOPED_TRACE(name);
        const auto target = make();
        const std::vector<std::string> seeds = target->Seeds();
        for (const std::string& seed : seeds) {
            EXPECT_TRUE(target->Try(seed)) << seed;
            target->Try(seed.substr(0, seed.size() / 2));
        }
        for (unsigned change = 0; change < 5; ++change)
            target->Try(Fuzz::MutateJson(seeds.back(), change).value_or(""));
    }
}

} // namespace
