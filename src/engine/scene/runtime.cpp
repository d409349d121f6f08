/*
 * Sets up the shared services, drives each frame and tears everything down again. Step updates the
 * shared Time first, then alternates the systems of each phase with the scene's component steps.
 * Marked objects go after the late step, so layout and drawing come after their removal. Fixed
 * steps run inside the frame, fed by a backlog of time that carries over to the next one.
 */
#include "engine/scene/runtime.h"

#include "engine/assets/asset_store.h"
#include "engine/classes.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/task.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"

namespace Engine {
namespace {

constexpr int MaxFixedStepsPerFrame = 20;
/// A frame that is one fixed step long but for rounding runs that step.
constexpr double FixedStepSlack = 1e-6;

struct QuitRequest {
    bool IsMade = false;
};

} // namespace

Runtime::Runtime(const Options& options)
{
    Detail::DropAllShared();
    RegisterEngineClasses();
    Scene::Current();
    Assets().SetFolder(options.ContentFolder);
    Files::SetDataFolder(options.DataFolder);
    Random::Seed(options.Seed);
}

Runtime::~Runtime()
{
    // Ending a task may call a service back into being, and ending that may spawn a task.
    do {
        Scene::Current().DestroyAll();
        Detail::DropAllTasks();
    } while (!Scene::Current().Roots().empty());
    Detail::DropAllShared();
}

void Runtime::Step(float realSeconds)
{
    Time& time = Shared<Time>();
    ++time._frameCount;
    time._realNow += realSeconds;
    // A long frame is cut here for game time, while the real time above takes its full length.
    time._unscaledDelta = std::min(realSeconds, Time::MaxDelta);
    time._delta = time._unscaledDelta * time._scale;
    time._now += time._delta;

    Scene& scene = Scene::Current();
    Detail::RunSystems(Phase::Input);
    Detail::RunSystems(Phase::Posted);
    RunFixedSteps();
    Detail::RunSystems(Phase::BeforeUpdate);
    scene.RunStep(Component::Frame);
    Detail::RunSystems(Phase::Tweens);
    Detail::ResumeDueTasks();
    Detail::RunSystems(Phase::Animation);
    scene.RunStep(Component::LateFrame);
    scene.DestroyMarked();
    Detail::RunSystems(Phase::Layout);
    Detail::RunSystems(Phase::Draw);
}

void Runtime::RunFixedSteps()
{
    Time& time = Shared<Time>();
    // Code run by a fixed step reads the fixed length as its delta; the frame's own is put back
    // after the loop.
    const float frameDelta = std::exchange(time._delta, Time::FixedDelta);
    // From an empty backlog, a frame of 2.5 fixed steps runs two and carries half a step over. The
    // cap drops time beyond 20 steps, so one slow frame cannot pile up ever more work.
    _fixedBacklog = std::min<double>(_fixedBacklog + frameDelta, MaxFixedStepsPerFrame * Time::FixedDelta);
    for (; _fixedBacklog + FixedStepSlack >= Time::FixedDelta; _fixedBacklog -= Time::FixedDelta) {
        Scene::Current().RunStep(Component::FixedStep);
        Detail::RunSystems(Phase::FixedStep);
    }
    time._delta = frameDelta;
}

void Runtime::RequestQuit()
{
    Shared<QuitRequest>().IsMade = true;
}

bool Runtime::IsQuitRequested()
{
    return Shared<QuitRequest>().IsMade;
}

} // namespace Engine
