/*
 * Pairs `OnStart` with a single `OnEnd` through one running flag, cleared before `OnEnd` so that
 * nested aborts do nothing.
 */
#include "engine/behavior/behavior_task.h"

namespace Engine {

TaskStatus BehaviorTask::Tick()
{
    if (!std::exchange(_isRunning, true))
        OnStart();
    // `OnStart` may have aborted this task.
    const TaskStatus status = _isRunning ? OnUpdate() : TaskStatus::Failure;
    if (status != TaskStatus::Running)
        Abort();
    return status;
}

void BehaviorTask::Abort()
{
    if (std::exchange(_isRunning, false))
        OnEnd();
}

void ParentTask::OnEnd()
{
    for (const auto& child : Children)
        child->Abort();
}

} // namespace Engine
