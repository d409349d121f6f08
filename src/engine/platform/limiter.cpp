#include "engine/platform/limiter.h"

#include <cmath>

namespace Engine {
namespace {

/// One decibel below full scale.
constexpr float Ceiling = 29200;
/// The share of the lost gain that comes back with each sample: most of it within a quarter of a second.
constexpr float Recovery = 1e-4f;

} // namespace

void Limiter::Process(std::span<std::int16_t> samples)
{
    for (std::int16_t& sample : samples) {
        const auto level = static_cast<float>(sample);
        _gain += (Headroom - _gain) * Recovery;
        if (std::abs(level) * _gain > Ceiling)
            _gain = Ceiling / std::abs(level);
        sample = static_cast<std::int16_t>(level * _gain);
    }
}

} // namespace Engine
