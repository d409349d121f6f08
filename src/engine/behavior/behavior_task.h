#pragma once

#include "engine/core/describe.h"
#include "engine/core/handle.h"

#include <memory>
#include <vector>

namespace Engine {

class SceneObject;

enum class TaskStatus { Success, Failure, Running };

/// A node of a behaviour tree. Each object that runs a tree has nodes of its own, with their fields set from the asset.
class BehaviorTask : public Object {
public:
    DESCRIBE_FIELDS()

    /// Starts the task unless it is running, updates it, and ends it unless it answers `Running`.
    TaskStatus Tick();
    /// Ends the task if it is running.
    void Abort();
    bool IsRunning() const { return _isRunning; }

protected:
    static constexpr TaskStatus SuccessIf(bool holds) { return holds ? TaskStatus::Success : TaskStatus::Failure; }

    /// The object that runs the tree.
    SceneObject& Node() const { return *_node; }

    /// Once, when the tree is started.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    /// When it stops running, whatever the reason.
    virtual void OnEnd() {}

private:
    friend class BehaviorTreeAsset;

    SceneObject* _node = nullptr;
    bool _isRunning = false;
};

/// A task that runs others. Any of them may stop the whole tree, so it looks at `IsRunning` before it goes on.
class ParentTask : public BehaviorTask {
public:
    std::vector<std::unique_ptr<BehaviorTask>> Children;

protected:
    void OnEnd() override;
};

} // namespace Engine
