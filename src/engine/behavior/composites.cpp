/*
 * Combines the results of children into one result a tick. `Sequence` does the walking for `Try`,
 * `Not` and `Loop`, which reinterpret its answer. `IsRunning` is checked along the way because a
 * child may stop the whole tree during its own tick.
 */
#include "engine/behavior/composites.h"

#include "engine/core/clock.h"

namespace Engine::Behavior {

TaskStatus Sequence::OnUpdate()
{
    for (; _place < Children.size() && IsRunning(); ++_place) {
        if (const TaskStatus status = Children[_place]->Tick(); status != TaskStatus::Success)
            return status;
    }
    return TaskStatus::Success;
}

TaskStatus Try::OnUpdate()
{
    return Sequence::OnUpdate() == TaskStatus::Running ? TaskStatus::Running : TaskStatus::Success;
}

TaskStatus Not::OnUpdate()
{
    const TaskStatus status = Sequence::OnUpdate();
    return status == TaskStatus::Running ? status : SuccessIf(status == TaskStatus::Failure);
}

TaskStatus Loop::OnUpdate()
{
    // Only rewinds the place; the next pass waits for the next tick, so children that finish at
    // once cannot spin here forever.
    if (Sequence::OnUpdate() != TaskStatus::Running)
        OnStart();
    return TaskStatus::Running;
}

TaskStatus Parallel::OnUpdate()
{
    for (const auto& child : Children) {
        // Children still running are ended by `ParentTask::OnEnd`.
        if (const TaskStatus status = child->Tick(); status != TaskStatus::Running || !IsRunning())
            return status;
    }
    return TaskStatus::Running;
}

TaskStatus Pick::OnUpdate()
{
    for (std::size_t i = 0; i + 1 < Children.size() && IsRunning(); i += 2) {
        // Conditions are tried from the top each tick, so an earlier pair can take over from a
        // running action. A condition that answers `Running` does not hold.
        if (Children[i]->Tick() != TaskStatus::Success)
            continue;
        BehaviorTask* const previous = std::exchange(_chosen, Children[i + 1].get());
        if (previous && previous != _chosen)
            previous->Abort();
        return IsRunning() ? _chosen->Tick() : TaskStatus::Failure;
    }
    return TaskStatus::Failure;
}

void Wait::OnStart()
{
    _until = Time::Now() + Seconds;
}

TaskStatus Wait::OnUpdate()
{
    return Time::Now() >= _until ? TaskStatus::Success : TaskStatus::Running;
}

} // namespace Engine::Behavior
