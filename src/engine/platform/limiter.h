#pragma once

#include <cstdint>
#include <span>

namespace Engine {

/// Keeps a loud moment from clipping. Sounds are mixed `Headroom` times too quietly, so that their sum has room; this
/// brings the sum back to its level, and turns it down for a moment wherever that would not fit.
class Limiter {
public:
    static constexpr int Headroom = 4;

    /// In place, on the samples of both speakers in the order in which they are played.
    void Process(std::span<std::int16_t> samples);

private:
    float _gain = Headroom;
};

} // namespace Engine
