/*
 * Turns an ordered list of buildings into weights that can be stored, and weights back into an
 * order.
 */
#include "game/save/worker_priorities.h"

#include "config/config_manager.h"
#include "foundation/tools/list_tools.h"

namespace Game::Save::WorkerPriorities {

using cfg::data::Build;

Weights FromOrder(const BuildRows& builds)
{
    Weights weights;
    int weight = static_cast<int>(builds.size());
    // Three buildings get 3, 2 and 1. A key listed twice keeps its later, lower weight.
    for (const Build* build : builds)
        weights[build->Key] = weight--;
    return weights;
}

BuildRows Order(const Weights& weights)
{
    const auto takesWorkers = [](const Build& build) { return build.MaxPopulation > 0; };
    const auto weightOf = [&](const Build* build) {
        // A building missing from the weights ranks level with the last one listed.
        return weights.empty() ? build->AssignWorkWeight : weights.GetOr(build->Key, 1);
    };
    BuildRows builds = Tools::RowsWhere(Manager::GameTables().TBBuild.DataList, takesWorkers);
    // Stable, so buildings of equal weight keep the order in which the rows came.
    std::ranges::stable_sort(builds, std::greater(), weightOf);
    return builds;
}

std::optional<std::vector<std::string>> BaseOrder(const Weights& weights)
{
    std::vector<std::string> keys{Manager::BuildKeys::MinZhai, Manager::BuildKeys::JunYing};
    if (!weights.Contains(keys[0]) || !weights.Contains(keys[1]))
        return std::nullopt;
    // On equal weights the houses stay first.
    if (weights.At(keys[1]) > weights.At(keys[0]))
        std::swap(keys[0], keys[1]);
    return keys;
}

} // namespace Game::Save::WorkerPriorities
