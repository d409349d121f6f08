#include "app/launch.h"
#include "engine/assets/asset.h"
#include "engine/platform/main_loop.h"
#include "engine/storage/files.h"
#include "services/version.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <iostream>
#include <random>
#include <stdlib.h>

namespace {

constexpr const char* ProgramName = "tarnholm";

void DescribeOptions(CLI::App& commandLine, Engine::Runtime::Options& runtime, Engine::Window::Options& window)
{
    commandLine.set_version_flag("--version", "Tarnholm " + std::string(AppVersion()));
    commandLine.add_option("--data-dir", runtime.DataFolder, "Keep saves and preferences in this folder")
        ->type_name("FOLDER");
    commandLine.add_option("--content-dir", runtime.ContentFolder, "Load the compiled content from this folder")
        ->type_name("FOLDER");
    commandLine.add_option("--seed", runtime.Seed, "Seed the random numbers, to repeat a run");
    commandLine.add_flag("--debug-console", window.HasDebugConsole, "Offer the developer's console (F1)");
}

/// Told on the terminal in one line, and in the game's window where there is a display, for a player who started the
/// game from a menu; the window gives the file a line of its own. That window keeps its files in a folder of its own,
/// so that nothing in it can reach the player's.
int Refuse(Engine::Runtime::Options runtime, const Engine::Window::Options& window, const std::string& line,
           const std::string& text)
{
    std::cerr << ProgramName << ": " << line << '\n';
    std::string empty = (std::filesystem::temp_directory_path() / "tarnholm-refused-XXXXXX").string();
    if (!::mkdtemp(empty.data()))
        return EXIT_FAILURE;
    runtime.DataFolder = empty;
    try {
        Engine::RunInWindow(runtime, window, [&] { LaunchGame({}, text); });
    } catch (const std::exception&) {
        // Without a display, fonts or content the line above is all the player gets.
    }
    std::error_code ignored;
    std::filesystem::remove_all(empty, ignored);
    return EXIT_FAILURE;
}

/// Beside the executable in a build folder; under "share" in an installation.
std::filesystem::path BundledContent()
{
    const auto beside = Engine::Files::ExecutableFolder() / "content";
    const auto installed = Engine::Files::ExecutableFolder().parent_path() / "share" / ProgramName / "content";
    return !Engine::Files::Exists(beside) && Engine::Files::Exists(installed) ? installed : beside;
}

int Run(int argc, char** argv)
{
    Engine::Runtime::Options runtime{.Seed = std::random_device()()};
    Engine::Window::Options window{.Title = "Tarnholm", .Icon = "Pictures/WindowIcon"};

    CLI::App commandLine("Tarnholm: build a town and hold its walls.", ProgramName);
    DescribeOptions(commandLine, runtime, window);
    CLI11_PARSE(commandLine, argc, argv);

    Engine::Files::SetOwner(ProgramName);
    if (runtime.DataFolder.empty())
        runtime.DataFolder = Engine::Files::UserDataFolder(ProgramName);
    if (runtime.ContentFolder.empty())
        runtime.ContentFolder = BundledContent();
    if (!std::filesystem::is_directory(runtime.ContentFolder / Engine::AssetRoot))
        throw std::runtime_error("there is no compiled content in " + runtime.ContentFolder.string() +
                                 "; build it with scripts/play, or name its folder with --content-dir");

    // Before anything of the folder is read: a second copy would write its stale slot list over the first's saves,
    // and clear away the files that the first is writing. Held to the end.
    const Engine::Files::FolderLock lock(runtime.DataFolder);
    using Lock = Engine::Files::FolderLock::State;
    const std::string folder = runtime.DataFolder.string();
    if (lock.GetState() == Lock::HeldByAnother)
        return Refuse(runtime, window,
                      fmt::format("游戏已在运行，并在使用存档文件夹 {}。请先关闭正在运行的游戏。", folder),
                      fmt::format("游戏已在运行，并在使用存档文件夹：\n{}\n请先关闭正在运行的游戏。", folder));
    const std::string blocker = lock.Blocker().string();
    if (lock.GetState() == Lock::InTheWay)
        return Refuse(runtime, window, fmt::format("无法锁定存档文件夹：{} 挡住了游戏的锁文件，请把它移走。", blocker),
                      fmt::format("无法锁定存档文件夹：\n{}\n挡住了游戏的锁文件，请把它移走。", blocker));

    const auto settings = ServiceSettings::Read(Engine::Files::UserConfigFolder(ProgramName) / "settings.yaml");
    Engine::RunInWindow(runtime, window, [&] { LaunchGame(settings); });
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << ProgramName << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
