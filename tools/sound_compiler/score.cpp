/*
 * Renders a written score to sound by running two external programs, one after the other. abc2midi
 * turns the score into MIDI, FluidSynth plays that into a file of bare samples, and the file is
 * read back into a recording. The programs pass their results on through files, so each must have
 * ended before the next step.
 */
#include "score.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace SoundCompiler {
namespace {

// Takes the words by value because the argument list needs pointers to characters that may be
// written to, and a null at its end.
void Run(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("cannot start " + command[0] + "; is it installed?");
    int status = 0;
    // A status of 0 means that the program exited normally with code 0; a signal or any other code
    // throws.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(command[0] + " failed");
}

} // namespace

Recording PerformScore(const std::filesystem::path& score, const std::filesystem::path& soundFont,
                       const std::filesystem::path& scratch)
{
    const std::string midi = scratch.string() + ".mid";
    const std::string raw = scratch.string() + ".raw";
    Run({"abc2midi", score, "-silent", "-o", midi});
    // The format and rate must match what is read below: raw 32-bit floats without a header, at
    // the rate that Recording assumes.
    Run({"fluidsynth", "-niq", "-r", std::to_string(SampleRate), "-T", "raw", "-O", "float", "-o",
         "synth.chorus.active=0", "-o", "synth.reverb.room-size=0.6", "-F", raw, soundFont, midi});

    // The file's size alone gives the number of samples, both channels counted together.
    Recording recording{.Channels = 2, .Samples = std::vector<float>(std::filesystem::file_size(raw) / sizeof(float))};
    std::ifstream stream(raw, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(recording.Samples.data()),
                     static_cast<std::streamsize>(recording.Samples.size() * sizeof(float))))
        throw std::runtime_error("cannot read " + raw);
    std::filesystem::remove(midi);
    std::filesystem::remove(raw);
    return recording;
}

} // namespace SoundCompiler
