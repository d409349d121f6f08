#include "app/launch.h"
#include "engine/assets/asset.h"
#include "engine/platform/main_loop.h"
#include "engine/storage/files.h"
#include "services/version.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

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

    if (runtime.DataFolder.empty())
        runtime.DataFolder = Engine::Files::UserDataFolder(ProgramName);
    if (runtime.ContentFolder.empty())
        runtime.ContentFolder = BundledContent();
    if (!std::filesystem::is_directory(runtime.ContentFolder / Engine::AssetRoot))
        throw std::runtime_error("there is no compiled content in " + runtime.ContentFolder.string() +
                                 "; build it with scripts/play, or name its folder with --content-dir");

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
