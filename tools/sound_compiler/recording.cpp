/*
 * Finishes a sound held in memory and writes it out as a WAV file. The callers fold it into a loop
 * if wanted, then normalise it, then save it. Lengths are counted in frames and multiplied by the
 * channels, because the samples of all channels lie interleaved in one list.
 */
#include "recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace SoundCompiler {
namespace {

/// About as long as the ear takes to judge how loud something is.
constexpr double LoudnessWindowSeconds = 0.2;
// About 1.5 dB below full scale.
constexpr float HighestPeak = 0.84f;

// Puts the lowest byte first: 44100 in four bytes becomes 44 AC 00 00 in hexadecimal. Bits beyond
// the width are dropped.
void AppendLittleEndian(std::string& bytes, std::size_t value, int width)
{
    for (int byte = 0; byte < width; ++byte)
        bytes.push_back(static_cast<char>(value >> (8 * byte)));
}

} // namespace

std::size_t FrameCount(double seconds)
{
    // Rounds to the nearest frame, so 0.2 seconds are 8820.
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

void Recording::FoldIntoLoop(double seconds)
{
    const std::size_t length = FrameCount(seconds) * Channels;
    if (length == 0)
        throw std::runtime_error("a loop needs a length");
    // With a length of 4, samples 4 and 8 are both added to sample 0. The length is a multiple of
    // the channels, so each channel folds onto itself. A recording shorter than the loop is filled
    // up with silence by the resize.
    for (std::size_t index = length; index < Samples.size(); ++index)
        Samples[index % length] += Samples[index];
    Samples.resize(length);
}

void Recording::Normalise(float decibels)
{
    const std::size_t window = FrameCount(LoudnessWindowSeconds) * Channels;
    double energy = 0;
    double mostEnergy = 0;
    float peak = 0;
    for (std::size_t index = 0; index < Samples.size(); ++index) {
        // Keeps a running sum of squares over the last window: the new sample enters and the one
        // that falls out is taken off.
        energy += Samples[index] * Samples[index];
        if (index >= window)
            energy -= Samples[index - window] * Samples[index - window];
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(Samples[index]));
    }
    // Must precede the divisions by level and peak below. An empty recording ends here too.
    if (peak == 0)
        throw std::runtime_error("the sound is silent");

    const auto level = static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(window)));
    // For -20 dB the aim is 0.1, so a level of 0.05 asks for a gain of 2. If the peak is 0.6, the
    // limit of 1.4 wins.
    const float gain = std::min(std::pow(10.0f, decibels / 20) / level, HighestPeak / peak);
    for (float& sample : Samples)
        sample *= gain;
}

void Recording::Save(const std::filesystem::path& file) const
{
    constexpr std::size_t SampleBytes = 2;
    const std::size_t dataBytes = Samples.size() * SampleBytes;

    std::string bytes = "RIFF";
    // The size leaves out the first 8 bytes of the file: the rest of the header takes 36, then
    // come the samples.
    AppendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, 1, 2); // plain PCM
    AppendLittleEndian(bytes, Channels, 2);
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * Channels * SampleBytes, 4);
    AppendLittleEndian(bytes, Channels * SampleBytes, 2);
    AppendLittleEndian(bytes, SampleBytes * 8, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    // The unsigned cast keeps the bit pattern of negative samples, so -1 is stored as FF FF.
    for (const float sample : Samples)
        AppendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(sample * 32767)), SampleBytes);

    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings a failed write to light, which the stream's destructor would swallow.
    if (!(stream << bytes).flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace SoundCompiler
