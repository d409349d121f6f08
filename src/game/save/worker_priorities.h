#pragma once

#include "engine/core/slot_map.h"
#include "game/mode/fwd.h"

/// The order in which buildings get workers, stored as a weight for each key. A run and the profile each keep one.
namespace Game::Save::WorkerPriorities {

using Weights = SlotMap<std::string, int>;
using BuildRows = std::vector<const cfg::data::Build*>;

/// The first of n buildings gets n, the last 1.
Weights FromOrder(const BuildRows& builds);
/// The buildings that take workers, the heaviest first. One without a weight counts 1; with no weights at all, the
/// table's own decide.
BuildRows Order(const Weights& weights);
/// The keys of houses and barracks, the heavier first; none unless both have a weight.
std::optional<std::vector<std::string>> BaseOrder(const Weights& weights);

} // namespace Game::Save::WorkerPriorities
