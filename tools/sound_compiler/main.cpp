// Turns one file of sound recipes into audio files. content/sound/README.md describes the recipes.

#include "score.h"
#include "synthesiser.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>

namespace SoundCompiler {
namespace {

namespace fs = std::filesystem;

/// The named voices that recipes are built from, each a few tones sounding together.
using Voices = std::map<std::string, std::vector<Tone>>;

// The node's position travels with the exception, and main prints it as the line of the fault.
[[noreturn]] void Fail(const YAML::Node& node, const std::string& reason)
{
    throw YAML::Exception(node.Mark(), reason);
}

// Without this a misspelt key would go unnoticed and the default would be used in its place.
void CheckKeys(const YAML::Node& node, std::initializer_list<std::string_view> known)
{
    for (const auto& entry : node) {
        if (std::ranges::find(known, entry.first.Scalar()) == known.end())
            Fail(entry.first, "unknown key '" + entry.first.Scalar() + "'");
    }
}

float Number(const YAML::Node& node, float fallback)
{
    const float number = node ? node.as<float>() : fallback;
    // Written as a negation so that NaN is refused too; a test for less than 0 would let it
    // through.
    if (!(number >= 0))
        Fail(node, "the number must not be negative");
    return number;
}

/// Reads a list of numbers, or one number as a list of one.
std::vector<float> Numbers(const YAML::Node& node, std::vector<float> fallback)
{
    if (!node)
        return fallback;
    // A single number has size 0, so it is read here. An empty list has size 0 as well and fails
    // in the conversion to a number. The result is therefore empty only if the fallback is, which
    // Mix and the glides rely on.
    if (node.size() == 0)
        return {Number(node, 0)};
    std::vector<float> numbers;
    for (const auto& item : node)
        numbers.push_back(Number(item, 0));
    return numbers;
}

// A key that is left out keeps the default that Tone declares, because each default is passed in
// as the fallback.
Tone ReadTone(const YAML::Node& node)
{
    CheckKeys(node, {"wave", "delay", "seconds", "gain", "hz", "partials", "band", "resonance", "attack", "decay",
                     "flutter"});
    const std::map<std::string, Wave> waves{{"sine", Wave::Sine}, {"saw", Wave::Saw}, {"noise", Wave::Noise}};
    const auto wave = waves.find(node["wave"].as<std::string>("sine"));
    if (wave == waves.end())
        Fail(node, "the wave must be sine, saw or noise");

    Tone tone;
    tone.Shape = wave->second;
    tone.Delay = Number(node["delay"], tone.Delay);
    tone.Seconds = Number(node["seconds"], tone.Seconds);
    tone.Gain = Number(node["gain"], tone.Gain);
    tone.Hertz = Numbers(node["hz"], tone.Hertz);
    tone.Partials = Numbers(node["partials"], tone.Partials);
    tone.Band = Numbers(node["band"], tone.Band);
    tone.Resonance = Number(node["resonance"], tone.Resonance);
    tone.AttackSeconds = Number(node["attack"], tone.AttackSeconds);
    tone.Decay = Number(node["decay"], tone.Decay);
    tone.Flutter = Number(node["flutter"], tone.Flutter);
    // Both are divisors later on, resonance in the filter and attack in the envelope. Number has
    // already refused anything below 0.
    if (tone.Resonance == 0 || tone.AttackSeconds == 0)
        Fail(node, "resonance and attack must be above 0");
    return tone;
}

Voices ReadVoices(const fs::path& file)
{
    Voices voices;
    for (const auto& voice : YAML::LoadFile(file)) {
        // A voice without tones never gets an entry, so a recipe that uses it is told that there
        // is no such voice.
        for (const auto& tone : voice.second)
            voices[voice.first.Scalar()].push_back(ReadTone(tone));
    }
    return voices;
}

// Lays all strikes of all layers over each other in one mono recording, which grows as later ones
// are added.
Recording Mix(const YAML::Node& layers, const Voices& voices)
{
    Recording recording;
    // One generator serves the whole recipe, so adding, removing or moving a noise tone also
    // changes the noise of the tones after it.
    std::minstd_rand noise; // never seeded: the same recipe always gives the same file
    for (const auto& layer : layers) {
        CheckKeys(layer, {"voice", "at", "pitch", "gain"});
        const auto voice = voices.find(layer["voice"].as<std::string>(""));
        if (voice == voices.end())
            Fail(layer, "no such voice");
        const std::vector<float> times = Numbers(layer["at"], {0});
        const std::vector<float> pitches = Numbers(layer["pitch"], {1});
        const std::vector<float> gains = Numbers(layer["gain"], {1});
        // The times decide how many strikes there are, while pitches and gains start over when
        // they run out. Times 0, 0.5 and 1 with pitches 1 and 1.2 sound at 1, 1.2 and 1.
        for (std::size_t index = 0; index < times.size(); ++index) {
            const Strike strike{times[index], pitches[index % pitches.size()], gains[index % gains.size()]};
            for (const Tone& tone : voice->second)
                Synthesise(tone, strike, noise, recording);
        }
    }
    return recording;
}

// Turns each entry under "sounds" into one file, named exactly by its key, extension included.
void Compile(const fs::path& source, const Voices& voices, const fs::path& soundFont, const fs::path& folder)
{
    const YAML::Node file = YAML::LoadFile(source);
    CheckKeys(file, {"level", "sounds"});
    fs::create_directories(folder);
    for (const auto& sound : file["sounds"]) {
        const YAML::Node recipe = sound.second;
        CheckKeys(recipe, {"score", "layers", "loop", "level"});
        const fs::path target = folder / sound.first.Scalar();
        // A score takes precedence over layers. Its path is relative to the recipe file, and the
        // target's name also serves for the intermediate files.
        Recording recording = recipe["score"]
                                  ? PerformScore(source.parent_path() / recipe["score"].Scalar(), soundFont, target)
                                  : Mix(recipe["layers"], voices);
        // Folding comes before normalising because the tail is added to the start and can make it
        // louder; the other way round the peak could pass its limit again.
        if (recipe["loop"])
            recording.FoldIntoLoop(Number(recipe["loop"], 0));
        // The sound's own level wins over the one for the whole file. It is not read through
        // Number, since a level below full scale is negative.
        recording.Normalise((recipe["level"] ? recipe : file)["level"].as<float>());
        recording.Save(target);
    }
}

} // namespace
} // namespace SoundCompiler

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: sound_compiler RECIPES.yaml VOICES.yaml SOUND_FONT OUTPUT_FOLDER\n";
        return 2;
    }
    // Names the file being read, for the error messages. It has to be switched before the recipes
    // are compiled, or their faults would be blamed on the voices.
    const char* reading = argv[2];
    try {
        const auto voices = SoundCompiler::ReadVoices(reading);
        reading = argv[1];
        SoundCompiler::Compile(reading, voices, argv[3], argv[4]);
    } catch (const YAML::Exception& error) {
        std::cerr << reading << ':' << error.mark.line + 1 << ": " << error.msg << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << reading << ": " << error.what() << '\n';
        return 1;
    }
}
