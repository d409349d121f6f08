/*
 * Keeps one game running and puts input after input through it. Each input goes to the target's
 * Read, after which the UI is cleared and one more frame runs, so that late errors still fall to
 * the input that caused them. Errors that the engine catches reach this code only as log lines;
 * the listener keeps the first, and Try turns it into an exception unless the target allows it.
 * Work that takes time is waited for by stepping frames.
 */
#include "fuzz/fuzz_target.h"

#include "app/launch.h"
#include "engine/core/clock.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_painter.h"
#include "engine/storage/files.h"
#include "game/mode/game_mode_default.h"
#include "game/mode/game_mode_manager.h"
#include "game/mode/screens.h"
#include "ui/framework/ui_manager.h"

#include <chrono>
#include <thread>
#include <unistd.h>

namespace Fuzz {
namespace {

namespace fs = std::filesystem;
using Manager::GameModeManager;

constexpr float FrameSeconds = 0.05f;
constexpr int StartUpFrames = 20;
constexpr std::int64_t Date = 1'714'564'800'000;

} // namespace

// The process id in the folder name keeps fuzzers that run side by side apart. The listener exists
// before the launch, so an error during start-up is reported by the first Try.
Target::Target()
    : _dataFolder(fs::temp_directory_path() / fmt::format("tarnholm-fuzz-{}", ::getpid())),
      _listener([this](Log::Level, std::string_view line) {
          if (_firstUnhandledError.empty() && line.starts_with("Unhandled error"))
              _firstUnhandledError = line;
      })
{
    Launch();
}

Target::~Target()
{
    // The runtime works on the folder, so it has to end first. The error code keeps a failed
    // removal from throwing out of the destructor.
    _runtime.reset();
    std::error_code ignored;
    fs::remove_all(_dataFolder, ignored);
}

bool Target::Try(std::string_view input)
{
    const bool isAccepted = Read(input);
    UI::UIManager::Instance().RemoveAllUI();
    Step();
    // The exchange empties the stored line even when the error is allowed, or it would be blamed
    // on the next input. MayThrow is asked after Read, so its answer can depend on what Read
    // found.
    if (const std::string error = std::exchange(_firstUnhandledError, {}); !error.empty() && !MayThrow())
        throw std::runtime_error(error);
    return isAccepted;
}

void Target::Launch()
{
    _runtime.emplace(Engine::Runtime::Options{Engine::Files::ExecutableFolder() / "content", _dataFolder, 1});
    Engine::WallClock::Set(Date);
    LaunchGame();
    Game::Screens::Get().ShowMainPanel = [] {};
    Step(StartUpFrames);
    UI::UIManager::Instance().RemoveAllUI();
}

void Target::Relaunch()
{
    _runtime.reset();
    Launch();
}

void Target::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        _runtime->Step(FrameSeconds);
}

void Target::WaitFor(const std::function<bool()>& condition)
{
    // The deadline is looked at only while the condition is false, so work that ends late but
    // before the check still passes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the work did not end");
        Step();
        std::this_thread::yield();
    }
}

void Target::Paint()
{
    Engine::DrawList picture;
    Engine::PaintScene(picture);
}

bool Target::StartRun(GameModeDefaultInfo info)
{
    auto start = GameModeManager::Instance().ModeStart<GameModeDefault>(GameModeDefault::MapName, std::move(info));
    while (!start.IsDone())
        Step();
    try {
        // Result passes on the exception of a start that failed, which is the answer false. EndRun
        // has no such catch, so a run that cannot end counts as a fault.
        start.Result();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void Target::EndRun()
{
    UI::UIManager::Instance().RemoveAllUI();
    auto end = GameModeManager::Instance().ModeEnd();
    while (!end.IsDone())
        Step();
    end.Result();
}

} // namespace Fuzz
