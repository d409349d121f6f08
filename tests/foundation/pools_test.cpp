/*
 * Tests two object pools, one that hands out objects by template address and a general one that
 * copies a loaded template. A returned object is parked and later given out again instead of being
 * made anew. The fixture registers the classes that its YAML templates name and provides the
 * templates before any test asks for an object.
 */
#include "engine/assets/asset_store.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/template.h"
#include "foundation/classes.h"
#include "foundation/pools/object_pool.h"
#include "foundation/pools/object_pool_manager.h"
#include "support/engine_fixture.h"

namespace {

using Manager::ObjectPoolManager;

// Writes a bracket for each start and end of a life, so "()(" means one finished life and a second
// one under way.
class UseCounter final : public Manager::ObjectPoolBehaviour {
public:
    std::string Uses;

private:
    void OnCStart() override { Uses += '('; }
    void OnCDestroy() override { Uses += ')'; }
};

struct Pools : EngineFixture {
    const std::string Body = Engine::Template::AddressOf("Body");
    const std::string Spark = Engine::Template::AddressOf("Spark");
    ObjectPoolManager& Pool = ObjectPoolManager::Instance();

    Pools()
    {
        RegisterFoundationClasses();
        Engine::ClassRegistry::Register<UseCounter>("UseCounter");
        Engine::Assets().ProvideYaml(Body, "UseCounter: {}");
        Engine::Assets().ProvideYaml(Spark, "{Animator: {States: {Burst: {Seconds: 0.2}}}, AnimEffectEndDestroy: {}}");
    }
};

TEST_F(Pools, AnObjectComesBackForANewLifeWithOneStartAndEndEach)
{
    SceneObject& body = *Pool.GetObject(Body);
    // Bound to this one life: it becomes empty on release, though the object itself lives on in
    // the pool.
    const LifeHandle<SceneObject> firstLife = body;
    EXPECT_EQ(body.Name, "Pool_Body_1");
    Step();
    Pool.ReleaseObject(body);
    // The second release is only logged. It must not end the life again, which would add another
    // closing bracket to Uses.
    Pool.ReleaseObject(body);
    EXPECT_TRUE(WasLogged("尝试释放已在池中的对象: Pool_Body_1"));
    EXPECT_FALSE(body.IsActive());
    EXPECT_FALSE(firstLife);

    EXPECT_EQ(Pool.GetObject(Body), &body);
    Step();
    // The number counts the times an object was given out, not the objects, so the same body is
    // now 2.
    EXPECT_EQ(body.Name, "Pool_Body_2");
    EXPECT_EQ(body.RequireComponent<UseCounter>().Uses, "()(");
}

TEST_F(Pools, KeepsTwentyAndDestroysTheRestAndStrangers)
{
    std::vector<Handle<SceneObject>> objects{SceneObject::Create("Stranger")};
    for (int i = 0; i < 25; ++i)
        objects.emplace_back(Pool.GetObject(Body));
    for (const auto& object : objects)
        Pool.ReleaseObject(*object);
    Step();
    EXPECT_FALSE(objects[0]);
    // Of the 25 bodies 20 are kept and 5 destroyed. With the stranger, which the pool did not
    // make, that leaves 6 empty handles.
    EXPECT_EQ(std::count(objects.begin(), objects.end(), nullptr), 6);

    ExpectError("There is no template");
    EXPECT_EQ(Pool.GetObject(Engine::Template::AddressOf("Missing")), nullptr);
}

TEST_F(Pools, AnEffectReturnsWhenItHasPlayedOrWithItsCarrier)
{
    SceneObject& spark = *Pool.GetObject(Spark);
    // The effect lasts 0.2 seconds, so by now it has gone back by itself and cannot be released
    // again.
    RunFor(0.3f);
    EXPECT_FALSE(ObjectPoolManager::CanReleaseObject(&spark));

    SceneObject& body = *Pool.GetObject(Body);
    ASSERT_EQ(Pool.GetObject(Spark, &body), &spark);
    RunFor(0.1f);
    EXPECT_TRUE(ObjectPoolManager::CanReleaseObject(&spark));
    // The effect is still playing, but it must go back to the pool along with the body that
    // carries it.
    Pool.ReleaseObject(body);
    EXPECT_EQ(spark.Parent(), &Pool.Node());
}

TEST_F(Pools, TheGeneralPoolParksOnceAndASecondReturnOnlyShortensTheWait)
{
    namespace General = Velmor::Tools::ObjectPool;
    const auto source = Engine::Assets().Load<Engine::Template>(Body);
    auto& copy = General::Instantiate(*source, nullptr);
    // The shortest wait counts: 0.2 replaces 1, and 5 changes nothing. The copy is therefore
    // active after 0.1 seconds and parked after 0.3.
    copy.Destroy(1);
    copy.Destroy(0.2f);
    copy.Destroy(5);
    RunFor(0.1f);
    EXPECT_TRUE(copy.Node().IsActive());
    RunFor(0.2f);
    EXPECT_EQ(copy.Node().Parent()->Name, "ObjectPool");

    // The copy is parked already. If this parked it twice, the two calls below would both hand out
    // the same object.
    copy.Destroy();
    EXPECT_EQ(&General::Instantiate(*source, nullptr), &copy);
    EXPECT_NE(&General::Instantiate(*source, nullptr), &copy);

    copy.Destroy();
    // The pool still lists an object that has been destroyed. It has to log that, pass over the
    // entry and give out a live copy.
    copy.Node().DestroyNow();
    ExpectError("获取预制体意外为空，请注意 prefab: Body 是否被意外销毁");
    EXPECT_TRUE(General::Instantiate(*source, nullptr).Node().IsActive());
}

} // namespace
