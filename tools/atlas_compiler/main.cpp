// Compiles SVG pictures into atlases:
//   <art>/<Atlas>/**/<name>.svg     becomes the sprite <name> of <output>/SpriteAtlas/<Atlas>.spriteatlasv2
//   <art>/Video/<clip>/<frame>.svg  becomes a frame, in name order, of <output>/Video/<clip>.mp4
// Each picture is cached under the hash of its source, so only new and changed ones are drawn.

#include "rasterise.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <glib.h>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::AtlasFormat::Entry;

// One picture on its way through a run. FindSources sets File, a worker fills in the rest, and Run
// reads the results once the workers have ended.
struct Source {
    fs::path File;
    std::string Hash;
    Picture Result;
    std::string Error;
};

/// Sources by sprite name, by the file that they compile to.
using Atlases = std::map<fs::path, std::map<std::string, Source>>;

// A file that cannot be opened reads as an empty string. Compile takes that as a cache miss and
// WriteAtlas as an atlas that has to be written.
std::string ReadFile(const fs::path& file)
{
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

// Writes beside the target and then renames, so an interrupted write does not leave half a file
// under the final name. The thread id keeps two workers apart when they write the same file, as
// happens when two new pictures have identical sources.
void WriteFile(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ostringstream temporary;
    temporary << file.string() << '.' << std::this_thread::get_id();
    std::ofstream stream(temporary.str(), std::ios::binary);
    stream << bytes;
    // Closing flushes the buffer, so the check has to come after it to notice a full disk.
    stream.close();
    if (!stream)
        throw std::runtime_error("cannot write " + file.string());
    fs::rename(temporary.str(), file);
}

std::string Bytes(const Entry& entry)
{
    return {reinterpret_cast<const char*>(&entry), sizeof entry};
}

std::string Hash(const std::string& bytes)
{
    // GLib allocates the digits, so they are copied and then freed here.
    gchar* digits = g_compute_checksum_for_string(G_CHECKSUM_SHA1, bytes.data(), static_cast<gssize>(bytes.size()));
    std::string hash = digits;
    g_free(digits);
    return hash;
}

Atlases FindSources(const fs::path& art)
{
    Atlases atlases;
    if (!fs::exists(art))
        return atlases;
    for (const fs::path& file : fs::recursive_directory_iterator(art)) {
        if (file.extension() != ".svg")
            continue;
        // The first folder below the art folder names the atlas: Units/a/b.svg becomes sprite b of
        // Units, whatever lies between. A video is named after the folder that holds its frames.
        const std::string folder = file.lexically_relative(art).begin()->string();
        const fs::path atlas = folder == "Video" ? "Video/" + file.parent_path().filename().string() + ".mp4"
                                                 : "SpriteAtlas/" + folder + ".spriteatlasv2";
        // Looking up the name creates an empty Source; a File that is already set means that two
        // pictures of one atlas share a name.
        Source& source = atlases[atlas][file.stem().string()];
        if (!source.File.empty())
            throw std::runtime_error(file.string() + ": the name is taken by " + source.File.string());
        source.File = file;
    }
    return atlases;
}

void Compile(Source& source, const fs::path& cache)
{
    const std::string svg = ReadFile(source.File);
    // The signature is hashed along with the picture, so changing it makes every old cache file
    // miss.
    source.Hash = Hash(std::string(Engine::AtlasFormat::Signature) + svg);

    Picture& picture = source.Result;
    // A cache file is the raw Entry followed by the pixels. One that is missing, or no longer than
    // the Entry, is a miss.
    if (const std::string cached = ReadFile(cache / source.Hash); cached.size() > sizeof(Entry)) {
        std::memcpy(&picture.Entry, cached.data(), sizeof(Entry));
        picture.Pixels = cached.substr(sizeof(Entry));
        // A file that was cut short fails this comparison and is drawn again below, which replaces
        // what was read from it.
        if (picture.Pixels.size() == picture.Entry.PixelBytes)
            return;
    }
    picture = Rasterise(svg);
    WriteFile(cache / source.Hash, Bytes(picture.Entry) + picture.Pixels);
}

void CompileAll(const std::vector<Source*>& sources, const fs::path& cache)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Taking a number and advancing the counter is one atomic step, so each source goes to a
        // single worker and needs no lock.
        for (std::size_t index = next++; index < sources.size(); index = next++) {
            try {
                Compile(*sources[index], cache);
            } catch (const std::exception& error) {
                // An exception that left the thread would end the program, so it is kept for Run
                // to report.
                sources[index]->Error = error.what();
            }
        }
    };
    // The destructor joins the threads, so all results are complete on return. Declared after next
    // and work, it is destroyed before them, while the threads may still use both.
    std::vector<std::jthread> workers;
    // hardware_concurrency may return 0 when the number is unknown.
    for (unsigned count = std::max(1u, std::thread::hardware_concurrency()); count > 0; --count)
        workers.emplace_back(work);
}

void WriteAtlas(const fs::path& file, const std::map<std::string, Source>& sources)
{
    std::string bytes(Engine::AtlasFormat::Signature);
    for (const auto& [name, source] : sources) {
        Entry entry = source.Result.Entry;
        // Set on a copy, because cached entries carry no name: the same picture may appear under
        // several.
        entry.NameBytes = static_cast<std::uint32_t>(name.size());
        bytes += Bytes(entry) + name + source.Result.Pixels;
    }
    // An unchanged atlas is left alone and keeps its modification time.
    if (bytes != ReadFile(file))
        WriteFile(file, bytes);
}

// Removes whatever this run did not use, including temporary files left by an interrupted one. It
// relies on every Hash being set, so it runs only after all sources have compiled.
void PruneCache(const fs::path& cache, const std::vector<Source*>& sources)
{
    std::set<std::string> used;
    for (const Source* source : sources)
        used.insert(source->Hash);
    for (const fs::path& file : fs::directory_iterator(cache)) {
        if (!used.contains(file.filename().string()))
            fs::remove(file);
    }
}

bool Run(const fs::path& art, const fs::path& output, const fs::path& cache)
{
    Atlases atlases = FindSources(art);
    std::vector<Source*> sources;
    for (auto& [file, pictures] : atlases) {
        // The pointers stay valid because map elements do not move and nothing is added to atlases
        // from here on.
        for (auto& [name, source] : pictures)
            sources.push_back(&source);
    }
    // PruneCache lists this folder even when there were no pictures to put in it.
    fs::create_directories(cache);
    CompileAll(sources, cache);

    bool sound = true;
    for (const Source* source : sources) {
        if (!source->Error.empty()) {
            std::cerr << source->File.string() << ": error: " << source->Error << '\n';
            sound = false;
        }
    }
    // All errors are printed before giving up. No atlas is touched, but pictures that did compile
    // stay cached for the next run.
    if (!sound)
        return false;

    for (const auto& [file, pictures] : atlases)
        WriteAtlas(output / file, pictures);
    PruneCache(cache, sources);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: atlas_compiler <art folder> <output folder> <cache folder>\n";
        // 2 stands for wrong usage, 1 for a failed run.
        return 2;
    }
    try {
        return Run(argv[1], argv[2], argv[3]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
