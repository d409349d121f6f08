#include "engine/behavior/behavior_tree.h"
#include "engine/scene/class_registry.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;

struct Stage {
    std::string Trace;
    bool Flag = false;
};

/// Writes "+Name" when it starts and "-Name" when it ends.
struct Traced : BehaviorTask {
    std::string Name;
    bool StopsTree = false;
    DESCRIBE_FIELDS(Name, StopsTree)

    void OnStart() override { Shared<Stage>().Trace += "+" + Name; }
    void OnEnd() override { Shared<Stage>().Trace += "-" + Name; }
    TaskStatus OnUpdate() override
    {
        if (StopsTree)
            Node().RequireComponent<BehaviorTree>().Stop();
        return TaskStatus::Running;
    }
};

struct IsFlagged : BehaviorTask {
    TaskStatus OnUpdate() override { return SuccessIf(Shared<Stage>().Flag); }
};

class BehaviorTest : public EngineFixture {
public:
    BehaviorTest() { ClassRegistry::Register<Traced, IsFlagged>(); }

    static std::shared_ptr<const BehaviorTreeAsset> Define(const std::string& name, const std::string& root)
    {
        Assets().ProvideYaml(BehaviorTreeAsset::AddressOf(name), "{class: BehaviorTreeAsset, Root: " + root + "}");
        return Assets().Load<BehaviorTreeAsset>(BehaviorTreeAsset::AddressOf(name));
    }

    static BehaviorTree& Start(const std::string& root)
    {
        auto& tree = SceneObject::Create("Agent").AddComponent<BehaviorTree>();
        tree.ExternalBehavior = Define("Main", root);
        tree.Start();
        return tree;
    }

    std::string& Trace = Shared<Stage>().Trace;
};

TEST_F(BehaviorTest, PickEndsTheRunningLineBeforeItStartsAnother)
{
    Define("Rest", "{Traced: {Name: rest}}");
    BehaviorTree& tree = Start("{Pick: [{When: IsFlagged, Do: {Traced: {Name: work}}}, {Do: {Subtree: Rest}}]}");
    Step(3);
    Shared<Stage>().Flag = true;
    Step(3);
    tree.Stop();
    EXPECT_EQ(Trace, "+rest-rest+work-work");
}

TEST_F(BehaviorTest, ParallelEndsWithItsFirstChildAndTheRootRestarts)
{
    Start("{Sequence: [{Try: [IsFlagged]}, {Not: [IsFlagged]},"
          " {Parallel: [{Traced: {Name: a}}, {Loop: [IsFlagged]}, {Wait: {Seconds: 0.5}}]}]}");
    RunFor(0.4f);
    EXPECT_EQ(Trace, "+a");
    RunFor(0.3f);
    EXPECT_EQ(Trace, "+a-a+a");
}

TEST_F(BehaviorTest, ATaskMayStopItsOwnTree)
{
    Start("{Parallel: [{Traced: {Name: a}}, {Traced: {Name: b, StopsTree: true}}, {Traced: {Name: c}}]}");
    Step(3);
    EXPECT_EQ(Trace, "+a+b-a-b");
}

TEST_F(BehaviorTest, MistakesAreFoundOnLoading)
{
    ExpectError("'Dance' is no behaviour task");
    EXPECT_FALSE(Define("Unknown", "{Sequence: [Dance]}"));
    ExpectError("no such field");
    EXPECT_FALSE(Define("Misspelt", "{Wait: {Second: 1}}"));
}

} // namespace
