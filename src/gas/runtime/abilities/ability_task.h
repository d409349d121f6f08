#pragma once

#include "engine/core/describe.h"
#include "gas/general/json_data.h"
#include "gas/runtime/fwd.h"

namespace GAS::Runtime {

/// A piece of behaviour that a timeline runs. Each ability spec owns one object per task and reuses it for every
/// activation; work that outlives the activation must not hold on to the task.
class AbilityTaskBase : public Engine::Object {
public:
    DESCRIBE_FIELDS()

    virtual void Init(AbilitySpec& spec) { _spec = &spec; }

    AbilitySpec& Spec() const { return *_spec; }
    /// The component that runs the ability.
    AbilitySystemComponent& Owner() const;

private:
    AbilitySpec* _spec = nullptr;
};

/// A task on a mark.
class InstantAbilityTask : public AbilityTaskBase {
public:
    /// On frame 0 of every activation.
    virtual void OnStart() {}
    /// On the mark's frame.
    virtual void OnExecute() = 0;
};

/// A task on a clip. `OnEnd` also comes when the ability stops, so it may come twice, or without `OnStart`.
class OngoingAbilityTask : public AbilityTaskBase {
public:
    virtual void OnStart(int /*startFrame*/) {}
    virtual void OnEnd(int /*endFrame*/) {}
    virtual void OnTick(int /*frameIndex*/, int /*startFrame*/, int /*endFrame*/) {}
};

/// Base of a task that needs its spec as a `T`; a spec of another class is a cast error.
template <class TaskBase, class T>
class TypedAbilityTask : public TaskBase {
public:
    T& Spec() const { return dynamic_cast<T&>(TaskBase::Spec()); }
};

template <class T>
using InstantAbilityTaskT = TypedAbilityTask<InstantAbilityTask, T>;
template <class T>
using OngoingAbilityTaskT = TypedAbilityTask<OngoingAbilityTask, T>;

class DefaultInstantAbilityTask final : public InstantAbilityTask {
public:
    void OnExecute() override {}
};

class DefaultOngoingAbilityTask final : public OngoingAbilityTask {};

/// The only way in which an ability pays its cost and starts its cooldown.
class ApplyCostAndCoolDown final : public InstantAbilityTask {
public:
    void OnExecute() override;
};

/// A task as a timeline stores it. An empty `Type` means the task that does nothing.
template <class TaskKind>
struct AbilityTaskData {
    General::JsonData TaskData;

    static AbilityTaskData FromData(const Engine::DataNode& node, const Engine::ReadContext& context)
    {
        return {General::JsonData::Read<TaskKind>(node, context)};
    }

    /// A new task; null, with an error logged, when `Type` names no task of this kind.
    std::unique_ptr<TaskKind> Load() const;

    std::unique_ptr<TaskKind> CreateTask(AbilitySpec& abilitySpec) const
    {
        auto task = Load();
        if (task)
            task->Init(abilitySpec);
        return task;
    }
};

using InstantTaskData = AbilityTaskData<InstantAbilityTask>;
using OngoingTaskData = AbilityTaskData<OngoingAbilityTask>;

template <>
std::unique_ptr<InstantAbilityTask> InstantTaskData::Load() const;
template <>
std::unique_ptr<OngoingAbilityTask> OngoingTaskData::Load() const;

} // namespace GAS::Runtime
