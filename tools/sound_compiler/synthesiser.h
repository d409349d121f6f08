#pragma once

#include "recording.h"

#include <random>
#include <vector>

namespace SoundCompiler {

enum class Wave { Sine, Saw, Noise };

/// One oscillator with a filter and an envelope: the smallest piece of a sound effect.
struct Tone {
    Wave Shape = Wave::Sine;
    float Delay = 0;
    float Seconds = 0.1f;
    float Gain = 1;
    /// The pitch glides through these, evenly spaced over the tone's length.
    std::vector<float> Hertz{440};
    /// Multiples of the pitch that sound together, each weaker and shorter than the last. Uneven ones ring like metal.
    std::vector<float> Partials{1};
    /// The centre of a band-pass filter glides through these; no filter when empty.
    std::vector<float> Band;
    float Resonance = 1;
    float AttackSeconds = 0.002f;
    /// The power of the fade: 1 is a straight line, more is percussive, less is sustained.
    float Decay = 3;
    /// How many times a second the loudness flutters.
    float Flutter = 0;
};

/// One sounding of a tone.
struct Strike {
    float At = 0;
    float Pitch = 1;
    float Gain = 1;
};

/// Adds the tone to a mono recording, which grows to hold it.
void Synthesise(const Tone& tone, const Strike& strike, std::minstd_rand& noise, Recording& recording);

} // namespace SoundCompiler
