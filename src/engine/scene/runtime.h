#pragma once

#include <cstdint>
#include <filesystem>

namespace Engine {

/// One running engine: it owns the scene and everything `Shared`, and steps the frame in its fixed order. A process
/// has one at a time. It knows no window and no clock: whoever drives it says how long each frame was.
class Runtime {
public:
    struct Options {
        std::filesystem::path ContentFolder;
        /// Where saves and preferences are kept.
        std::filesystem::path DataFolder;
        std::uint64_t Seed = 0;
    };

    explicit Runtime(const Options& options);
    /// Ends the scene first, then the tasks, then whatever is shared.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    void Step(float realSeconds);

    /// Asks whoever drives the frames to stop after this one.
    static void RequestQuit();
    static bool IsQuitRequested();

private:
    void RunFixedSteps();

    double _fixedBacklog = 0;
};

} // namespace Engine
