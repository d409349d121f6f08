#pragma once

#include "engine/assets/asset.h"
#include "engine/behavior/behavior_task.h"
#include "engine/core/data_node.h"
#include "engine/scene/component.h"

namespace Engine {

struct ClassInfo;
struct ReadContext;

/// An authored behaviour tree. content/trees/README.md describes how one is written.
class BehaviorTreeAsset final : public Asset {
public:
    /// "Melee" gives "Assets/ABAssets/BehaviorTree/Melee.asset".
    static std::string AddressOf(std::string_view reference);

    /// Checks every node and field; throws `DataError`.
    void ReadData(const DataNode& source, const ReadContext& context);

    /// New nodes for that object, awake.
    std::unique_ptr<BehaviorTask> Instantiate(SceneObject& owner) const { return Build(_root, owner); }

private:
    struct Blueprint {
        const ClassInfo* Class = nullptr;
        DataNode Fields;
        std::vector<Blueprint> Children;
    };

    static Blueprint Parse(const DataNode& node);
    static Blueprint ParseSequence(const DataNode& nodes);
    static std::unique_ptr<BehaviorTask> Build(const Blueprint& blueprint, SceneObject& owner);

    Blueprint _root;
};

/// Runs a tree for its object, one tick a frame. A tree that has finished begins again in the next frame.
class BehaviorTree final : public Component {
public:
    std::shared_ptr<const BehaviorTreeAsset> ExternalBehavior;
    /// Whether disabling the component only suspends the tree instead of stopping it.
    bool PauseWhenDisabled = false;
    DESCRIBE_FIELDS(ExternalBehavior, PauseWhenDisabled)

    /// Wakes new nodes, unless this very tree is running already.
    void Start();
    /// Ends the running tasks inside the call, which may come from one of them.
    void Stop();
    bool IsStarted() const { return _root != nullptr; }

    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override { Stop(); }

private:
    std::shared_ptr<const BehaviorTreeAsset> _started;
    std::shared_ptr<BehaviorTask> _root;
};

void RegisterBehaviorClasses();

} // namespace Engine
