#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace SoundCompiler {

inline constexpr int SampleRate = 44100;

/// The number of samples that one channel takes for a stretch of time.
std::size_t FrameCount(double seconds);

/// Sound in memory: interleaved samples, full scale being -1 to 1.
struct Recording {
    std::size_t Channels = 1;
    std::vector<float> Samples;

    /// Cuts the recording to the given length and adds what rang on beyond it to the start, so that it repeats
    /// without a seam.
    void FoldIntoLoop(double seconds);

    /// Brings the loudest stretch to the given RMS level in dB below full scale, or as near as it goes without
    /// clipping.
    void Normalise(float decibels);

    /// Writes 16-bit WAV. Throws when the file cannot be written.
    void Save(const std::filesystem::path& file) const;
};

} // namespace SoundCompiler
