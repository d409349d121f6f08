#pragma once

#include "engine/core/delegate.h"
#include "engine/core/slot_map.h"
#include "foundation/events/event_base.h"
#include "foundation/singleton_scene.h"

namespace Event {

template <class M>
using Listener = Delegate<void(const M&)>;

/// The typed publish/subscribe bus between parts of the game that do not call each other.
///
///     Event::Bus().AddListener<Event::GameStart>({this, &Hud::OnGameStart});
///     Event::Bus().TriggerEvent(Event::GameResourceUpdate{.Key = "Wood", .Value = 30});
///
/// A delivery reaches the listeners that were there when it began, except those destroyed since. An exception ends it.
class EventManager final : public Velmor::Tools::SingletonScene<EventManager> {
public:
    using ObjectListener = Delegate<void(Engine::SceneObject&)>;

    /// A listener added twice is called twice.
    template <class M>
    void AddListener(Listener<M> listener)
    {
        TopicOf<M>().Listeners.Add(std::move(listener));
    }

    template <class M>
    void RemoveListener(const Listener<M>& listener)
    {
        TopicOf<M>().Listeners.RemoveFirst(listener);
    }

    /// Hears only the last message since the previous frame step, during the next one.
    template <class M>
    void AddOnceFrameListener(Listener<M> listener)
    {
        TopicOf<M>().OnceFrameListeners.Add(std::move(listener));
    }

    template <class M>
    void RemoveOnceFrameListener(const Listener<M>& listener)
    {
        TopicOf<M>().OnceFrameListeners.RemoveFirst(listener);
    }

    template <std::derived_from<EventBase> M>
    void TriggerEvent(const M& message = {})
    {
        Topic<M>& topic = TopicOf<M>();
        topic.Listeners(message);
        if (!topic.Pending)
            _pendingTopics.push_back(&topic);
        topic.Pending = message;
    }

    /// Called every frame for as long as the object exists.
    void AddObjectUpdateListener(Engine::SceneObject& target, ObjectListener listener);
    void RemoveObjectUpdateListener(Engine::SceneObject& target, const ObjectListener& listener);

    /// The live listeners of all topics: a number that grows from game to game means a leak.
    std::size_t ListenerCount() const;

    void OnFrame() override;

private:
    struct TopicBase {
        virtual ~TopicBase() = default;
        virtual void SetPendingAside() = 0;
        virtual void DeliverSetAside() = 0;
        virtual std::size_t ListenerCount() const = 0;
    };

    template <class M>
    struct Topic final : TopicBase {
        Multicast<const M&> Listeners;
        Multicast<const M&> OnceFrameListeners;
        std::optional<M> Pending;
        std::optional<M> SetAside;

        void SetPendingAside() override { SetAside = std::exchange(Pending, std::nullopt); }
        void DeliverSetAside() override { OnceFrameListeners(*SetAside); }
        std::size_t ListenerCount() const override { return Listeners.Count() + OnceFrameListeners.Count(); }
    };

    template <class M>
    Topic<M>& TopicOf()
    {
        static const std::size_t index = NextTopicIndex();
        std::unique_ptr<TopicBase>& topic = TopicSlot(index);
        if (!topic)
            topic = std::make_unique<Topic<M>>();
        return static_cast<Topic<M>&>(*topic);
    }

    static std::size_t NextTopicIndex();
    std::unique_ptr<TopicBase>& TopicSlot(std::size_t index);
    void UpdateObjects();
    void DeliverPending();

    std::vector<std::unique_ptr<TopicBase>> _topics;
    /// In the order in which they were first raised since the last frame step.
    std::vector<TopicBase*> _pendingTopics;
    SlotMap<Handle<Engine::SceneObject>, Multicast<Engine::SceneObject&>> objectUpdateEvents;
};

inline EventManager& Bus()
{
    return EventManager::Instance();
}

} // namespace Event
