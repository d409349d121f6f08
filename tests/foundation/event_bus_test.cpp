/*
 * Tests the event bus, callbacks tied to the updates of one object, and singletons that live in
 * the scene. Ordinary listeners are called inside TriggerEvent, whereas once-frame listeners wait
 * for the next Step and get only the last message. Raise sends a numbered Ping and Ear notes the
 * numbers, so Heard shows what arrived, how often and in which order. The singleton tests follow
 * one service from its making or adoption to its end and renewal.
 */
#include "foundation/events/event_manager.h"
#include "foundation/gas_manager.h"
#include "foundation/tools/scene_object_tools.h"
#include "support/engine_fixture.h"

namespace {

using Event::Bus;
using testing::ElementsAre;

struct Ping : Event::EventBase {
    int Number = 0;
};
struct Pong : Event::EventBase {};

// An engine object, so that the bus can notice when a listener has ended.
struct Ear : Engine::Object {
    std::vector<int> Heard;
    void OnPing(const Ping& ping) { Heard.push_back(ping.Number); }
};

void Raise(int number)
{
    Bus().TriggerEvent(Ping{.Number = number});
}

using EventBus = EngineFixture;

TEST_F(EventBus, CallsDuplicatesTwiceAndRemovesThemOneAtATime)
{
    Ear ear;
    Bus().AddListener<Ping>({&ear, &Ear::OnPing});
    Bus().AddListener<Ping>({&ear, &Ear::OnPing});
    Raise(1);
    // Takes away one of the two equal entries, so 1 is heard twice, 2 once and 3 not at all.
    Bus().RemoveListener<Ping>({&ear, &Ear::OnPing});
    Raise(2);
    Bus().RemoveListener<Ping>({&ear, &Ear::OnPing});
    Raise(3);
    EXPECT_THAT(ear.Heard, ElementsAre(1, 1, 2));
}

TEST_F(EventBus, ADeliveryKeepsItsListenersButSkipsTheDestroyed)
{
    Ear removed;
    Ear added;
    auto destroyed = std::make_unique<Ear>();
    // Added first and so called first, this listener changes the list while the first message is
    // still under way.
    Bus().AddListener<Ping>([&](const Ping& ping) {
        if (ping.Number != 1)
            return;
        // The delivery works on the list as it was at its start: removed still hears 1, and added
        // hears nothing before 2.
        Bus().RemoveListener<Ping>({&removed, &Ear::OnPing});
        Bus().AddListener<Ping>({&added, &Ear::OnPing});
        // A destroyed listener is the exception. It must be skipped at once, as calling it would
        // touch freed memory.
        destroyed.reset();
    });
    Bus().AddListener<Ping>({&removed, &Ear::OnPing});
    Bus().AddListener<Ping>({destroyed.get(), &Ear::OnPing});
    Raise(1);
    Raise(2);
    EXPECT_THAT(removed.Heard, ElementsAre(1));
    EXPECT_THAT(added.Heard, ElementsAre(2));
    // What remains is the function above and added; the entry of the destroyed listener is gone
    // too.
    EXPECT_EQ(Bus().ListenerCount(), 2U);
}

TEST_F(EventBus, OnceFrameListenersHearTheLastMessageAndLaterOnesAFrameOn)
{
    Ear ear;
    // The messages come before the listeners here, and yet they are heard at the next Step, with 2
    // in place of 1.
    Bus().TriggerEvent<Pong>();
    Raise(1);
    Raise(2);
    // Runs during the Step, so its Ping 3 waits for the following one. The listener for Ping is
    // still there then: it is called once a frame, not once in all.
    Bus().AddOnceFrameListener<Pong>([](const Pong&) { Raise(3); });
    Bus().AddOnceFrameListener<Ping>({&ear, &Ear::OnPing});
    Step();
    EXPECT_THAT(ear.Heard, ElementsAre(2));
    Step(2);
    EXPECT_THAT(ear.Heard, ElementsAre(2, 3));
}

TEST_F(EventBus, AnExceptionEndsTheDeliveryAndLeavesNothingPending)
{
    Ear ear;
    Bus().AddListener<Ping>([](const Ping&) { throw std::runtime_error("deaf"); });
    Bus().AddListener<Ping>({&ear, &Ear::OnPing});
    Bus().AddOnceFrameListener<Ping>({&ear, &Ear::OnPing});
    // The exception leaves TriggerEvent, the second listener is not reached, and the message is
    // not kept for the once-frame listener either.
    EXPECT_THROW(Raise(1), std::runtime_error);
    Step();
    EXPECT_TRUE(ear.Heard.empty());
}

TEST_F(EventBus, ObjectUpdatesEndOneByOneOrWithTheirObject)
{
    SceneObject& object = SceneObject::Create("Watched");
    std::string calls;
    // A callback ends by returning true. This one does so in the second step, when the text is
    // "aba"; the other returns false each time and ends with its object after the third step.
    Tools::SceneObjectTools::OnUpdateEvent(object, [&](SceneObject&) { return (calls += 'a').size() >= 3; });
    Tools::SceneObjectTools::OnUpdateEvent(object, [&](SceneObject&) { return (calls += 'b').empty(); });
    Step(3);
    object.DestroyNow();
    Step(2);
    EXPECT_EQ(calls, "ababb");
}

using Singletons = EngineFixture;
using Manager::GasManager;

TEST_F(Singletons, AreMadeOnFirstUseAndAgainAfterTheirEnd)
{
    EXPECT_EQ(GasManager::Instance().Node().Name, "(singleton) Manager.GasManager");
    EXPECT_EQ(GasManager::Instance().NextUniqueID(), 0);
    EXPECT_EQ(GasManager::Instance().NextUniqueID(), 1);
    GasManager::Instance().Node().DestroyNow();
    // Destroying the node ends the manager, and the next use makes a fresh one that counts from 0
    // again.
    EXPECT_EQ(GasManager::Instance().NextUniqueID(), 0);
}

/// Says when it comes to life, and may refuse to.
class Fussy final : public Velmor::Tools::SingletonScene<Fussy> {
public:
    // Static, because Instance makes the object itself and the test has no other way to reach the
    // constructor.
    static inline bool IsRefused = false;

    Fussy()
    {
        if (IsRefused)
            throw std::runtime_error("no room for the service");
    }
    void OnCreated() override { Log::Info("the service is ready"); }
};

TEST_F(Singletons, LogTheirCreationAfterItAndAFailureAsAnError)
{
    std::vector<std::string> lines;
    const Log::Listener listener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    Fussy::IsRefused = true;
    ExpectError("[Singleton] no room for the service");
    // The failure is logged and also reaches the caller, and it must not block a later try.
    EXPECT_THROW(Fussy::Instance(), std::runtime_error);

    Fussy::IsRefused = false;
    Fussy::Instance();
    Fussy::Instance();
    const auto ready =
        std::ranges::find_if(lines, [](const auto& line) { return line.ends_with("the service is ready"); });
    ASSERT_NE(ready, lines.end());
    ASSERT_NE(std::next(ready), lines.end());
    // OnCreated runs before the singleton reports itself, so its line comes directly before that
    // report.
    EXPECT_THAT(*std::next(ready), testing::HasSubstr("[Singleton] An instance of"));
    // One line for the failure and one for the creation; the second use of Instance adds none.
    EXPECT_EQ(std::ranges::count_if(lines, [](const auto& line) { return line.find("[Singleton]") != line.npos; }), 2);
}

TEST_F(Singletons, AdoptWhatTheSceneHoldsAndComplainOfTwo)
{
    auto& placed = SceneObject::Create("Placed").AddComponent<GasManager>();
    EXPECT_EQ(&GasManager::Instance(), &placed);
    EXPECT_TRUE(WasLogged("[Singleton] Using instance already created: Placed"));

    // The first manager ends here, so placed must not be used below this line.
    RestartEngine();
    ExpectError("there should never be more than 1 singleton");
    auto& first = SceneObject::Create("First").AddComponent<GasManager>();
    SceneObject::Create("Second").AddComponent<GasManager>();
    // With two in the scene, the complaint is logged and the first one made is used.
    EXPECT_EQ(&GasManager::Instance(), &first);
}

} // namespace
