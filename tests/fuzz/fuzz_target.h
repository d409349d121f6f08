#pragma once

#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/scene/runtime.h"
#include "game/mode/game_mode_default_info.h"

#include <map>

namespace Fuzz {

/// One reader of outside input, inside an application that has started up as far as the menu and serves input after
/// input. A reader may refuse what it is given. It may not crash or hang, nor accept what later makes the game throw.
class Target {
public:
    Target();
    virtual ~Target();

    /// Inputs that the reader accepts, for the fuzzer to start from.
    virtual std::vector<std::string> Seeds() = 0;

    /// Answers whether the input was accepted; throws when it has shown up a fault.
    bool Try(std::string_view input);

protected:
    virtual bool Read(std::string_view input) = 0;
    /// Whether an exception that only the engine catches is this reader's way to refuse.
    virtual bool MayThrow() const { return false; }

    /// Ends the application and starts it again on the same data folder, as far as the menu.
    void Relaunch();
    void Step(int frames = 1);
    /// Steps until the task has finished: work that it hands to another thread takes a little real time.
    template <class T>
    T Finish(Task<T> task)
    {
        WaitFor([&] { return task.IsDone(); });
        return task.Result();
    }
    static void Paint();
    /// Answers whether the run has started.
    bool StartRun(GameModeDefaultInfo info);
    void EndRun();

private:
    void Launch();
    /// Throws when the condition does not come to hold within seconds of real time: a hang.
    void WaitFor(const std::function<bool()>& condition);

    std::filesystem::path _dataFolder;
    std::string _firstUnhandledError;
    Log::Listener _listener;
    std::optional<Engine::Runtime> _runtime;
};

std::unique_ptr<Target> MakeTablesTarget();
std::unique_ptr<Target> MakeMarkupTarget();
std::unique_ptr<Target> MakeRunTarget();
std::unique_ptr<Target> MakeProfileTarget();
std::unique_ptr<Target> MakeSlotTarget();
std::unique_ptr<Target> MakePreferencesTarget();
std::unique_ptr<Target> MakeCloudTarget();
std::unique_ptr<Target> MakeServerTarget();

inline const std::map<std::string, std::unique_ptr<Target> (*)()> Targets{
    {"tables", MakeTablesTarget}, {"markup", MakeMarkupTarget},           {"run", MakeRunTarget},
    {"slot", MakeSlotTarget},     {"preferences", MakePreferencesTarget}, {"profile", MakeProfileTarget},
    {"cloud", MakeCloudTarget},   {"server", MakeServerTarget},
};

} // namespace Fuzz
