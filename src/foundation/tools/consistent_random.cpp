/*
 * Turns a seed and an id into one well-mixed 64-bit number, which each `GetRandomInRange` scales
 * to its range. Nothing is stored between calls, so the order of draws does not matter.
 */
#include "foundation/tools/consistent_random.h"

#include "engine/core/errors.h"

namespace Tool::ConsistentRandom {
namespace {

template <typename T>
void RequireOrdered(T minValue, T maxValue)
{
    // Equal bounds are refused as well: the integer draw would divide by a span of zero.
    if (minValue >= maxValue)
        throw Engine::ArgumentError("minValue 必须小于 maxValue");
}

} // namespace

std::uint64_t SplitMix64(std::uint64_t state)
{
    std::uint64_t z = state + 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

std::uint64_t MixSeed(int seed, int id)
{
    const std::uint64_t high = std::uint64_t{static_cast<std::uint32_t>(seed)} << 32;
    // A negative id also changes the seed's half: seed 1 with id -1 gives 0xFFFFFFFEFFFFFFFF.
    const auto signExtended = static_cast<std::uint64_t>(std::int64_t{id});
    return SplitMix64(high ^ signExtended);
}

int GetRandomInRange(int seed, int id, int minValue, int maxValue)
{
    RequireOrdered(minValue, maxValue);
    // The low 32 bits, held as a non-negative 64-bit value, so the remainder is never negative.
    // From -5 to 5 the span is 10, and a hash of 23 gives -5 + 3 = -2.
    const std::int64_t hash = static_cast<std::uint32_t>(MixSeed(seed, id));
    // Widened first, because the span of two ints can exceed an int.
    const std::int64_t span = std::int64_t{maxValue} - minValue;
    return static_cast<int>(minValue + hash % span);
}

float GetRandomInRange(int seed, int id, float minValue, float maxValue)
{
    RequireOrdered(minValue, maxValue);
    // The upper 53 bits fit a double exactly, so the fraction is at least 0 and below 1.
    const double fraction = static_cast<double>(MixSeed(seed, id) >> 11) * 0x1p-53;
    const double span = maxValue - minValue;
    return static_cast<float>(fraction * span + minValue);
}

} // namespace Tool::ConsistentRandom
