#pragma once

#include "engine/behavior/behavior_task.h"

/// The nodes that give a tree its shape.
namespace Engine::Behavior {

/// Runs its children in order, remembering its place, until one fails.
class Sequence : public ParentTask {
protected:
    void OnStart() override { _place = 0; }
    TaskStatus OnUpdate() override;

private:
    std::size_t _place = 0;
};

/// A sequence whose failure counts as success.
class Try final : public Sequence {
    TaskStatus OnUpdate() override;
};

/// A sequence whose success and failure are exchanged.
class Not final : public Sequence {
    TaskStatus OnUpdate() override;
};

/// A sequence that begins again in the frame after it has finished, for ever.
class Loop final : public Sequence {
    TaskStatus OnUpdate() override;
};

/// Ticks all its children, and finishes with the first that finishes.
class Parallel final : public ParentTask {
    TaskStatus OnUpdate() override;
};

/// Its children come in pairs of condition and action. Each tick it runs the first action whose condition holds,
/// having first ended another that was running.
class Pick final : public ParentTask {
    TaskStatus OnUpdate() override;

    BehaviorTask* _chosen = nullptr;
};

/// Succeeds after some game time.
class Wait final : public BehaviorTask {
public:
    float Seconds = 1;
    DESCRIBE_FIELDS(Seconds)

private:
    void OnStart() override;
    TaskStatus OnUpdate() override;

    double _until = 0;
};

/// Runs until something else ends it.
class Hold final : public BehaviorTask {
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
};

} // namespace Engine::Behavior
