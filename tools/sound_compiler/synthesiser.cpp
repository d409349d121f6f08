/*
 * Computes a tone sample by sample and adds it to a recording. For each sample the pitch glides
 * on, the partials are summed, the band-pass filter shapes the sum if the tone has one, and the
 * envelope and gains set the loudness. The phase and the filter's state carry over from sample to
 * sample, so these have to be computed in order.
 */
#include "synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SoundCompiler {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// The tangent in the filter runs to infinity at half the sample rate, so the centre is held below
// that, at 19845 Hz.
constexpr float HighestHertz = SampleRate * 0.45f;

/// A state-variable filter, which stays stable while its centre sweeps.
class BandPass {
public:
    // Each call moves the state on by one sample, so a tone needs a filter of its own.
    float Filter(float input, float hertz, float resonance)
    {
        const float slope = std::tan(Pi * std::min(hertz, HighestHertz) / SampleRate);
        const float band = (_band + slope * (input - _low)) / (1 + slope * (slope + 1 / resonance));
        _low += 2 * slope * band;
        _band = 2 * band - _band;
        // The band alone would be amplified by the resonance at its centre. This leaves the square
        // root: a resonance of 4 doubles it.
        return band / std::sqrt(resonance);
    }

private:
    float _band = 0;
    float _low = 0;
};

// For points 200, 400 and 100 a progress of 0.75 is position 1.5, halfway from 400 to 100, which
// gives 250. A single point stays constant; the list must not be empty.
float Glide(const std::vector<float>& points, float progress)
{
    const float position = progress * static_cast<float>(points.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    const std::size_t next = std::min(index + 1, points.size() - 1);
    return std::lerp(points[index], points[next], position - static_cast<float>(index));
}

float Oscillate(Wave shape, double cycles, std::minstd_rand& noise)
{
    if (shape == Wave::Noise)
        return 2 * static_cast<float>(noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
    // The whole cycles are taken off in double precision, so that the phase stays exact late in a
    // long tone.
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    return shape == Wave::Sine ? std::sin(2 * Pi * phase) : 2 * phase - 1;
}

float Envelope(const Tone& tone, float time)
{
    const float rise = std::min(time / tone.AttackSeconds, 1.0f);
    const float fall = std::pow(std::max(1 - time / tone.Seconds, 0.0f), tone.Decay);
    // Without flutter the cosine is 1 and so is the factor; otherwise it swings between 0.2 and 1.
    const float flutter = 0.6f + 0.4f * std::cos(2 * Pi * tone.Flutter * time);
    return rise * fall * flutter;
}

} // namespace

void Synthesise(const Tone& tone, const Strike& strike, std::minstd_rand& noise, Recording& recording)
{
    const std::size_t start = FrameCount(strike.At + tone.Delay);
    const std::size_t length = FrameCount(tone.Seconds);
    // Only ever grows the recording. New samples start at 0, and earlier tones stay, since the
    // loop adds to them.
    recording.Samples.resize(std::max(recording.Samples.size(), start + length));

    BandPass filter;
    double cycles = 0;
    for (std::size_t index = 0; index < length; ++index) {
        const float progress = static_cast<float>(index) / static_cast<float>(length);
        // The cycles are summed up step by step, so the wave runs on without a jump while the
        // pitch changes.
        cycles += Glide(tone.Hertz, progress) * strike.Pitch / SampleRate;

        float sample = 0;
        float weight = 1;
        for (const float partial : tone.Partials) {
            sample += weight * Oscillate(tone.Shape, cycles * partial, noise);
            // The factor shrinks as the tone goes on, so higher partials die away sooner. Halfway
            // through, the third one has 0.35 * 0.35, about 0.12.
            weight *= 0.7f * (1 - progress);
        }
        if (!tone.Band.empty())
            sample = filter.Filter(sample, Glide(tone.Band, progress) * strike.Pitch, tone.Resonance);
        recording.Samples[start + index] += sample * Envelope(tone, progress * tone.Seconds) * tone.Gain * strike.Gain;
    }
}

} // namespace SoundCompiler
