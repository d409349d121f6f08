#pragma once

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

/// A running engine with the compiled content, a hand-driven clock, a seeded generator and a temporary data folder.
/// The engine catches and logs exceptions, so any logged error that the test did not expect fails it.
class EngineFixture : public testing::Test {
public:
    static constexpr float FrameSeconds = 0.02f;

    EngineFixture();
    ~EngineFixture() override;

    void Step(int frames = 1);
    /// One frame of another length.
    void StepFrame(float seconds) { _runtime->Step(seconds); }
    /// One frame that takes this much real time.
    void Skip(float seconds) { _runtime->Step(seconds); }
    /// Steps as many frames as fill that much real time.
    void RunFor(float seconds);
    /// Steps until the condition holds, for at most that much real time; answers whether it came to hold.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Drops the application and builds an empty one on the same data folder, as a new launch would.
    void RestartEngine(std::uint64_t seed = 1);
    /// Drops the application and builds none, so that the data folder can be laid out as a launch is to find it.
    void StopEngine() { _runtime.reset(); }

    /// From now on errors that hold this text are in order, and the test fails if none comes.
    void ExpectError(std::string text);
    /// Whether a line of any level has held this text.
    bool WasLogged(std::string_view text) const;

    /// A copy of a template written in YAML.
    static SceneObject& InstantiateYaml(std::string_view yaml, SceneObject* parent = nullptr);

    const std::filesystem::path& DataFolder() const { return _dataFolder; }

private:
    struct Expectation {
        std::string Text;
        bool IsMet = false;
    };

    void OnLogLine(Log::Level level, std::string_view line);

    std::filesystem::path _dataFolder;
    /// Held as the game holds it, so that a launch clears what writes cut short left.
    Engine::Files::FolderLock _lock;
    std::vector<std::string> _lines;
    std::vector<Expectation> _expectedErrors;
    int _unexpectedErrors = 0;
    Log::Listener _listener;
    std::optional<Engine::Runtime> _runtime;
};
