/*
 * Runs the engine for one test on a temporary folder of its own and moves its time only when the
 * test steps it. The folder, its lock and the log listener exist before the first runtime is
 * built, so errors from the start count too. Waits given in seconds become whole frames for Step.
 * Each log line is kept, and errors are held against the expected texts, which the destructor
 * checks in the end.
 */
#include "support/engine_fixture.h"

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/scene/template.h"
#include "engine/storage/files.h"

#include <cstdlib>

namespace {

/// 2024-05-01, noon.
constexpr std::int64_t TestDate = 1'714'564'800'000;
/// An error in a per-frame hook comes again in every frame.
constexpr int MaxReportedErrors = 5;

std::filesystem::path MakeTemporaryFolder()
{
    // The game's own names, for its temporaries and its lock.
    Engine::Files::SetOwner("tarnholm");
    // mkdtemp writes the real name over the X characters in place, so `pattern` holds the finished
    // path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnholm-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw Engine::IoError("cannot make a temporary folder");
    return pattern;
}

// 10 seconds / 0.02 makes 500 frames. Rounding matters, as 0.02f is not exact and cutting off
// could lose a frame.
int FramesIn(float seconds)
{
    return Engine::RoundToInt(seconds / EngineFixture::FrameSeconds);
}

} // namespace

EngineFixture::EngineFixture()
    : _dataFolder(MakeTemporaryFolder()),
      _lock(_dataFolder),
      _listener([this](Log::Level level, std::string_view line) { OnLogLine(level, line); })
{
    RestartEngine();
}

EngineFixture::~EngineFixture()
{
    // The engine ends first, so that errors logged on its way out still count and its folder is
    // not deleted beneath it.
    _runtime.reset();
    for (const Expectation& expectation : _expectedErrors)
        EXPECT_TRUE(expectation.IsMet) << "no error was logged that holds: " << expectation.Text;
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
    // Where a test moved the folder away beneath the game, as a sync client may.
    std::filesystem::remove_all(std::filesystem::path(_dataFolder) += ".old", ignored);
}

void EngineFixture::RestartEngine(std::uint64_t seed)
{
    // emplace destroys the old runtime before it builds the new one, so two never share the data
    // folder.
    _runtime.emplace(Engine::Runtime::Options{Engine::Files::ExecutableFolder() / "content", _dataFolder, seed});
    Engine::WallClock::Set(TestDate);
}

void EngineFixture::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        _runtime->Step(FrameSeconds);
}

void EngineFixture::RunFor(float seconds)
{
    Step(FramesIn(seconds));
}

bool EngineFixture::RunUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the first step and again after the last: 10 seconds give at
    // most 500 steps and 501 tests.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0)
            return false;
        Step();
    }
    return true;
}

void EngineFixture::ExpectError(std::string text)
{
    _expectedErrors.push_back({std::move(text)});
}

bool EngineFixture::WasLogged(std::string_view text) const
{
    return std::any_of(_lines.begin(), _lines.end(), [&](const auto& line) { return Engine::Contains(line, text); });
}

SceneObject& EngineFixture::InstantiateYaml(std::string_view yaml, SceneObject* parent)
{
    return Engine::Template::FromSource(Engine::DataNode::ParseYaml(yaml))->Instantiate(parent);
}

void EngineFixture::OnLogLine(Log::Level level, std::string_view line)
{
    _lines.emplace_back(line);
    if (level != Log::Level::Error)
        return;
    bool isExpected = false;
    // No early exit, because one line may meet several expectations. One that is met goes on
    // excusing later errors.
    for (Expectation& expectation : _expectedErrors) {
        if (Engine::Contains(line, expectation.Text))
            isExpected = expectation.IsMet = true;
    }
    if (!isExpected && ++_unexpectedErrors <= MaxReportedErrors)
        ADD_FAILURE() << "logged error: " << line;
}
