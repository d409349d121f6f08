/*
 * Turns stored task data into task objects and supplies the task that pays an ability's cost.
 * Tasks reach the owner through their spec, so Init must come before Owner or Spec is used.
 */
#include "gas/runtime/abilities/ability_task.h"

#include "engine/core/log.h"
#include "gas/runtime/abilities/ability_spec.h"

namespace GAS::Runtime {

AbilitySystemComponent& AbilityTaskBase::Owner() const
{
    return *_spec->Owner;
}

void ApplyCostAndCoolDown::OnExecute()
{
    Spec().DoCost();
}

template <>
std::unique_ptr<InstantAbilityTask> InstantTaskData::Load() const
{
    if (TaskData.Type.empty())
        return std::make_unique<DefaultInstantAbilityTask>();
    auto task = TaskData.Build<InstantAbilityTask>();
    // The null is passed on: CreateTask then skips Init and returns null, which its caller has to
    // expect.
    if (!task)
        Log::Error("[QX] InstantAbilityTask SonType not found: {}", TaskData.Type);
    return task;
}

template <>
std::unique_ptr<OngoingAbilityTask> OngoingTaskData::Load() const
{
    if (TaskData.Type.empty())
        return std::make_unique<DefaultOngoingAbilityTask>();
    auto task = TaskData.Build<OngoingAbilityTask>();
    if (!task)
        Log::Error("[QX] OngoingAbilityTask SonType not found: {}", TaskData.Type);
    return task;
}

} // namespace GAS::Runtime
