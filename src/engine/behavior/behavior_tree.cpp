/*
 * Turns authored data into checked blueprints once, then builds separate nodes from them for each
 * object that runs the tree. `Parse` creates a sample of each task to learn its kind and try its
 * fields, so bad data fails at load. `Build` creates the tasks again and relies on those checks.
 * The component owns the running root, which `Start` replaces, `OnFrame` ticks and `Stop` aborts.
 */
#include "engine/behavior/behavior_tree.h"

#include "engine/behavior/composites.h"
#include "engine/scene/class_registry.h"

namespace Engine {
namespace {

/// Keeps the short names of the composites apart from other classes.
constexpr std::string_view CompositePrefix = "Behavior.";

const ClassInfo* FindTaskClass(const std::string& name)
{
    // The prefixed name goes first, so a composite wins over another class with the same short
    // name.
    const ClassInfo* composite = ClassRegistry::Find(std::string(CompositePrefix) + name);
    return composite ? composite : ClassRegistry::Find(name);
}

template <class... Composites>
void RegisterComposites()
{
    (ClassRegistry::Register<Composites>(std::string(CompositePrefix) + TypeName(typeid(Composites))), ...);
}

} // namespace

std::string BehaviorTreeAsset::AddressOf(std::string_view reference)
{
    return std::string(AssetRoot) + "BehaviorTree/" + std::string(reference) + ".asset";
}

void BehaviorTreeAsset::ReadData(const DataNode& source, const ReadContext&)
{
    _root = Parse(source.At("Root"));
}

BehaviorTreeAsset::Blueprint BehaviorTreeAsset::ParseSequence(const DataNode& nodes)
{
    if (!nodes.IsList() && !nodes.IsNull())
        return Parse(nodes);
    Blueprint sequence{FindTaskClass("Sequence")};
    for (const DataNode& node : nodes.AsList())
        sequence.Children.push_back(Parse(node));
    return sequence;
}

BehaviorTreeAsset::Blueprint BehaviorTreeAsset::Parse(const DataNode& node)
{
    if (!node.IsScalar() && !(node.IsMap() && node.Items().size() == 1))
        node.Fail("expected a task's name, alone or with its fields or children");
    const std::string& name = node.IsMap() ? node.Items().front().Key() : node.AsText();
    const DataNode& body = node[name];

    if (name == "Subtree") {
        if (!body.IsScalar())
            node.Fail("expected the name of a tree");
        // Copies the other tree's blueprint into this one, so at run time a subtree is just more
        // nodes.
        return FromData<std::shared_ptr<const BehaviorTreeAsset>>(body)->_root;
    }

    Blueprint blueprint{FindTaskClass(name)};
    const std::unique_ptr<Object> sample = blueprint.Class ? blueprint.Class->Create() : nullptr;
    if (!dynamic_cast<BehaviorTask*>(sample.get()))
        node.Fail("'" + name + "' is no behaviour task");

    if (dynamic_cast<Behavior::Pick*>(sample.get())) {
        for (const DataNode& line : body.AsList()) {
            // Counting the members catches misspelt or surplus ones.
            if (line.Items().size() != (line.Find("When") ? 2U : 1U))
                line.Fail("expected 'Do', with or without 'When'");
            // `Pick` expects conditions at even places and actions at odd ones. A missing "When"
            // becomes an empty sequence, which succeeds at once, so its action can serve as the
            // fallback.
            blueprint.Children.push_back(ParseSequence(line["When"]));
            blueprint.Children.push_back(ParseSequence(line.At("Do")));
        }
    } else if (dynamic_cast<ParentTask*>(sample.get())) {
        for (const DataNode& child : body.AsList())
            blueprint.Children.push_back(Parse(child));
    } else {
        // This read only provokes errors early; the sample is dropped and `Build` reads the kept
        // fields again.
        blueprint.Class->Read(*sample, body, {});
        blueprint.Fields = body;
    }
    return blueprint;
}

std::unique_ptr<BehaviorTask> BehaviorTreeAsset::Build(const Blueprint& blueprint, SceneObject& owner)
{
    std::unique_ptr<BehaviorTask> task(static_cast<BehaviorTask*>(blueprint.Class->Create().release()));
    if (!blueprint.Fields.IsNull())
        blueprint.Class->Read(*task, blueprint.Fields, {});
    task->_node = &owner;
    // The fields are set by now, but `Children` is still empty: parents wake before their
    // children.
    task->OnAwake();
    for (const Blueprint& child : blueprint.Children)
        static_cast<ParentTask&>(*task).Children.push_back(Build(child, owner));
    return task;
}

void BehaviorTree::Start()
{
    if (_root && _started == ExternalBehavior)
        return;
    Stop();
    _started = ExternalBehavior;
    if (_started)
        _root = _started->Instantiate(Node());
}

void BehaviorTree::Stop()
{
    // Emptied before the abort, so a task that calls `Stop` from `OnEnd` finds nothing left to
    // end. The local pointer keeps the nodes alive meanwhile.
    if (const auto root = std::exchange(_root, nullptr))
        root->Abort();
}

void BehaviorTree::OnFrame()
{
    // The copy keeps the nodes alive should one of them stop the tree.
    if (const auto root = _root)
        root->Tick();
}

void BehaviorTree::OnDisabled()
{
    if (!PauseWhenDisabled)
        Stop();
}

void RegisterBehaviorClasses()
{
    using namespace Behavior;
    ClassRegistry::Register<BehaviorTreeAsset, BehaviorTree>();
    RegisterComposites<Sequence, Try, Not, Loop, Parallel, Pick, Wait, Hold>();
}

} // namespace Engine
