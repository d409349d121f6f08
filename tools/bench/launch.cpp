/*
 * Times a launch of the game by running this same program again as a child process. The parent
 * prepares a save in a scratch folder, starts the child and waits for it. The child comes back in
 * through main, plays up to the menu in an offscreen window and ends itself there. What the parent
 * reports is therefore the whole life of the child: wall time from start to exit, and its peak
 * memory.
 */
#include "app/launch.h"

#include "bench.h"
#include "engine/platform/main_loop.h"
#include "engine/storage/files.h"
#include "game/mode/game_mode_default.h"
#include "support/engine_fixture.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace Bench {
namespace {

/// Ends the process once the town behind the menu has been built and drawn.
Task<> LeaveAtTheMenu()
{
    // The pointer is tested first because there is no current mode until the game has created one.
    co_await WaitUntil([] { return GameModeDefault::Current() && GameModeDefault::Current()->IsStartGame; });
    co_await NextFrame();
    // Leaves without destructors or exit handlers, so that shutting down is not counted. Status 0
    // is what the parent takes for success.
    std::_Exit(EXIT_SUCCESS);
}

class ScratchFolder final : public EngineFixture {
    void TestBody() override {}
};

} // namespace

void LaunchToMenu(const char* dataFolder)
{
    // Both variables have to be set before the window opens, since the graphics and sound
    // libraries read them as they start.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::RunInWindow({Engine::Files::ExecutableFolder() / "content", dataFolder},
                        {.Size = Vec2i(1280, 640), .IsOffscreen = true}, [] {
                            LaunchGame();
                            Spawn(Lifetime::Application(), LeaveAtTheMenu());
                        });
}

void MeasureLaunch()
{
    // Declared first so that it outlives the child, which works in its data folder.
    const ScratchFolder scratch;
    // A new player would be taken into the tutorial instead.
    Engine::Files::Write(scratch.DataFolder() / "SaveManager_AppSave.config", R"({"IsTutorialSuccess":true})");
    // These strings own the characters that the argument list points to, so they must last until
    // the child has been spawned.
    std::string words[] = {"/proc/self/exe", LaunchFlag, scratch.DataFolder().string()};
    char* const arguments[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    // wait4 also hands over the child's resource usage. Any status but 0 is a failure, be it an
    // exit code or a signal.
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments, environ) != 0 ||
        wait4(child, &status, 0, &usage) != child || status != 0)
        throw std::runtime_error("the game could not be launched");
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    PrintRow("Launch to the menu, with software OpenGL", elapsed.count(), "s", 0.9);
    // Linux gives the peak in kilobytes, so 204800 prints as 200 MB.
    PrintRow("  peak memory", static_cast<double>(usage.ru_maxrss) / 1024, "MB", 250);
}

} // namespace Bench
