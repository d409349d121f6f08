#pragma once

#include "recording.h"

#include <filesystem>

namespace SoundCompiler {

/// Plays an ABC score through abc2midi and FluidSynth, in stereo. Intermediate files are named after `scratch` and
/// removed afterwards. Throws when either program is missing or fails.
Recording PerformScore(const std::filesystem::path& score, const std::filesystem::path& soundFont,
                       const std::filesystem::path& scratch);

} // namespace SoundCompiler
