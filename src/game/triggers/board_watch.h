#pragma once

#include "foundation/events/event_manager.h"

/// A group of bus listeners that all run one action and end together. Once the watch has stopped, a message that was
/// already under way no longer reaches the action.
class BoardWatch {
public:
    /// Runs the action whenever a building is put on the board or taken off it.
    void Start(const Engine::Action& action);
    /// The same, but at most once a frame for each of the two.
    void StartOncePerFrame(const Engine::Action& action);
    void Stop() { _watching.EndLife(); }

    template <class Message>
    void On(const Engine::Action& action)
    {
        Event::Bus().AddListener<Message>(Bound<Message>(action));
    }

    template <class Message>
    void OncePerFrameOn(const Engine::Action& action)
    {
        Event::Bus().AddOnceFrameListener<Message>(Bound<Message>(action));
    }

private:
    template <class Message>
    Event::Listener<Message> Bound(const Engine::Action& action) const
    {
        return {_watching.CurrentLife(), [action](const Message&) { action(); }};
    }

    /// The bus drops listeners whose owner has ended.
    Engine::Object _watching;
};
