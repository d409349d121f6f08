/*
 * Steps the engine and compares what components noted with literal expectations. Witness writes a
 * line per lifecycle hook into a shared Diary, so the order across objects is checked as well as
 * the order within one. A test acts, steps and then takes the diary, which also empties it for the
 * next comparison. The template tests supply YAML to the asset store and instantiate it from
 * there.
 */
#include "engine/scene/scene.h"

#include "engine/core/clock.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/template.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Diary {
    std::vector<std::string> Lines;
};

class Witness : public Component {
public:
    int Size = 1;
    std::string Word;
    Handle<Witness> Other;
    DESCRIBE_FIELDS(Size, Word, Other)

    std::function<void()> InFrame;

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    // Other is looked at while this component is being destroyed, so the line tells whether the
    // handle still led to a component then.
    void OnDestroyed() override { Note(Other ? "destroyed before " + Other->Node().Name : "destroyed"); }
    void OnFrame() override
    {
        Note("frame");
        if (InFrame)
            InFrame();
    }

private:
    void Note(const std::string& what) const { Shared<Diary>().Lines.push_back(Node().Name + " " + what); }
};

class SceneTest : public EngineFixture {
protected:
    SceneTest() { ClassRegistry::Register<Witness>(); }

    static std::vector<std::string> TakeDiary() { return std::exchange(Shared<Diary>().Lines, {}); }
    static void Provide(std::string_view name, std::string_view yaml)
    {
        Assets().ProvideYaml(Template::AddressOf(name), yaml);
    }
};

} // namespace

TEST_F(SceneTest, HooksRunInTheOrderOfTheFrame)
{
    SceneObject::Create("a").AddComponent<Witness>();
    // At scale 2 one step spans two fixed steps, hence two fixed lines and a single frame line.
    Time::SetScale(2);
    Step();
    EXPECT_THAT(TakeDiary(),
                ElementsAre("a created", "a enabled", "a first", "a fixed", "a fixed", "a frame", "a late"));

    // At scale 0 the fixed steps cease while the frame and late hooks go on. Switching a off and
    // on puts it behind b in both passes.
    Time::SetScale(0);
    SceneObject::Create("b").AddComponent<Witness>();
    Step();
    Scene::Current().Find("a")->SetActive(false);
    Scene::Current().Find("a")->SetActive(true);
    TakeDiary();
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("b frame", "a frame", "b late", "a late"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfAndThrow)
{
    SceneObject& root = SceneObject::Create("root");
    const Handle<Witness> parent = root.AddComponent<Witness>();
    const Handle<Witness> child = SceneObject::Create("child", &root).AddComponent<Witness>();
    child->Other = parent;
    child->InFrame = [&] {
        // Destroy hides root from Find at once, but the objects last until the frame is over: both
        // still get their late hook, in spite of the exception. Root's destroyed hook comes first,
        // yet child can still read root's name through Other.
        root.Destroy();
        EXPECT_TRUE(child->IsDestroying());
        EXPECT_EQ(Scene::Current().Find("root"), nullptr);
        TakeDiary();
        throw std::runtime_error("oops");
    };

    ExpectError("Witness.OnFrame of 'root/child': oops");
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("root late", "child late", "root disabled", "root destroyed", "child disabled",
                                         "child destroyed before root"));
    EXPECT_FALSE(parent || child);
    EXPECT_EQ(Scene::Current().ObjectCount(), 0U);
}

TEST_F(SceneTest, NothingStaysLinkedToAnObjectDestroyedAtOnce)
{
    SceneObject& ended = SceneObject::Create("ended");
    SceneObject& survivor = SceneObject::Create("survivor");
    const Handle<SceneObject> latecomer = SceneObject::Create("latecomer");
    ended.DestroyNow();

    // The reference to ended is still usable after DestroyNow. It gains no place under survivor
    // and no component, while latecomer, parented to it, is gone after the next step.
    latecomer->SetParent(&ended);
    ended.SetParent(&survivor);
    ended.SetActive(true);
    ended.AddComponent<Witness>();
    ASSERT_TRUE(survivor.Children().empty());
    ASSERT_TRUE(TakeDiary().empty());
    Step();
    EXPECT_FALSE(latecomer);
}

TEST_F(SceneTest, AReplacedComponentIsNotFoundAgain)
{
    SceneObject& object = SceneObject::Create("a");
    const Handle<Witness> old = object.AddComponent<Witness>();
    old->DestroyComponent();
    // Added before the step after which the old handle is empty, so the lookup must pass over a
    // component already told to go.
    Component& fresh = object.AddComponent("Witness");
    EXPECT_EQ(object.GetComponent<Witness>(), &fresh);
    Step();
    EXPECT_FALSE(old);
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld)
{
    SceneObject& parent = InstantiateYaml("{position: [1, 2], rotation: 90, scale: 2, children: [{position: [1, 0]}]}");
    SceneObject& child = *parent.Children().front();
    // The local (1, 0) becomes (2, 0) by the scale and (0, 2) by the quarter turn; adding the
    // parent's (1, 2) gives (1, 4).
    EXPECT_LT(glm::distance(child.Position(), Vec3(1, 4, 0)), 1e-5f);
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(1, 4, 0)), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
    EXPECT_THROW(child.SetParent(&child), ArgumentError);
}

TEST_F(SceneTest, TemplatesExtendIncludeAndReferToTheirChildren)
{
    Provide("Test/Part", R"(
parameters: {Word: plain}
Witness: {Size: 2, Word: $Word, Other: Tip}
children:
  - {name: Middle, children: [{name: Tip, Witness: {Size: 3}}]}
  - {name: Spare}
)");
    // Right overlays the part: Word comes from with, Size 9 replaces 2, and Middle is merged by
    // name, so Tip below it stays and Other can find it.
    Provide("Test/Whole", R"(
children:
  - {name: Left, extends: Test/Part}
  - name: Right
    extends: Test/Part
    with: {Word: fancy}
    remove: [Spare]
    Witness: {Size: 9}
    children: [{name: Middle, active: false}]
)");
    SceneObject& whole = Assets().Load<Template>(Template::AddressOf("Test/Whole"))->Instantiate();
    const Witness& left = whole.Find("Left")->RequireComponent<Witness>();
    const Witness& right = whole.Find("Right")->RequireComponent<Witness>();

    EXPECT_EQ(right.Other->Node().Path(), "Whole(Clone)/Right/Middle/Tip");
    EXPECT_EQ(std::tuple(left.Size, left.Word, right.Size, right.Word), std::tuple(2, "plain", 9, "fancy"));
    EXPECT_TRUE(whole.Find("Left/Spare") && !whole.Find("Right/Spare"));
    // Four witnesses exist, but the Tip under Right lies beneath the inactive Middle and is not
    // counted.
    EXPECT_EQ(whole.GetComponentsInChildren<Witness>().size(), 3U);
}

TEST_F(SceneTest, AWrongTemplateNamesFileAndFieldAndLeavesNothingBehind)
{
    const std::pair<const char*, const char*> cases[] = {
        {"name: a\nWitless: {}", "Bad.template:2: Witless: no such class"},
        {"Witness:\n  Sise: 1", "Bad.template:2: Sise: no such field"},
        {"Witness: {Other: Nobody}", "Bad.template:1: Other: there is no object 'Nobody'"},
        {"extends: Test/Bad", "Bad.template:1: extends: templates extend one another in a cycle"},
    };
    for (const auto& [source, message] : cases) {
        // A source replaces the one before it at the same address; the last extends that very
        // address and so forms the cycle.
        Provide("Test/Bad", source);
        const auto instantiate = [] {
            dynamic_cast<const Template&>(*Assets().Require(Template::AddressOf("Test/Bad"))).Instantiate();
        };
        EXPECT_THAT(instantiate, ThrowsMessage<DataError>(HasSubstr(message)));
    }
    // Objects already made when the error was met must be gone, without having noted a hook.
    EXPECT_EQ(Scene::Current().ObjectCount(), 0U);
    EXPECT_TRUE(TakeDiary().empty());
}
