#pragma once

#include <cstdint>

/// Random numbers without hidden state: a seed and a draw id give the same number on every machine.
/// Saved runs replay their card draws through these, so the arithmetic must never change.
namespace Tool::ConsistentRandom {

std::uint64_t SplitMix64(std::uint64_t state);
std::uint64_t MixSeed(int seed, int id);

/// From `minValue` up to `maxValue - 1`. Throws `ArgumentError` unless `minValue < maxValue`.
int GetRandomInRange(int seed, int id, int minValue, int maxValue);

/// From `minValue` up to `maxValue`, which the final rounding can reach.
float GetRandomInRange(int seed, int id, float minValue, float maxValue);

} // namespace Tool::ConsistentRandom
