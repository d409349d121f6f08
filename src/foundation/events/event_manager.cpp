/*
 * Carries typed messages to their listeners and calls per-object listeners once a frame. A message
 * goes to the ordinary listeners at once, while its topic joins `_pendingTopics` so that `OnFrame`
 * can pass the last one on to the once-a-frame listeners.
 */
#include "foundation/events/event_manager.h"

#include "engine/scene/scene_object.h"

namespace Event {

void EventManager::AddObjectUpdateListener(SceneObject& target, ObjectListener listener)
{
    objectUpdateEvents[target].Add(std::move(listener));
}

void EventManager::RemoveObjectUpdateListener(SceneObject& target, const ObjectListener& listener)
{
    if (auto* listeners = objectUpdateEvents.Find(target))
        listeners->Remove(listener);
}

std::size_t EventManager::ListenerCount() const
{
    std::size_t count = 0;
    for (const auto& topic : _topics)
        count += topic ? topic->ListenerCount() : 0;
    return count;
}

void EventManager::OnFrame()
{
    // Objects go first, so a message raised by an object listener still reaches the once-a-frame
    // listeners in this step.
    UpdateObjects();
    DeliverPending();
}

std::size_t EventManager::NextTopicIndex()
{
    static std::size_t next = 0;
    return next++;
}

std::unique_ptr<EventManager::TopicBase>& EventManager::TopicSlot(std::size_t index)
{
    // Slots skipped by the resize stay null until their own type is used, hence the null test in
    // `ListenerCount`.
    if (index >= _topics.size())
        _topics.resize(index + 1);
    return _topics[index];
}

void EventManager::UpdateObjects()
{
    // Walks a copy, because listeners may add or remove entries and the loop itself removes those
    // of dead targets.
    const std::vector snapshot(objectUpdateEvents.begin(), objectUpdateEvents.end());
    for (const auto& [target, listeners] : snapshot) {
        if (target)
            listeners(*target);
        else
            objectUpdateEvents.Remove(target);
    }
}

void EventManager::DeliverPending()
{
    // All are taken first, so that whatever a listener raises waits for the next frame.
    const std::vector<TopicBase*> due = std::exchange(_pendingTopics, {});
    for (TopicBase* topic : due)
        topic->SetPendingAside();
    for (TopicBase* topic : due)
        topic->DeliverSetAside();
}

} // namespace Event
