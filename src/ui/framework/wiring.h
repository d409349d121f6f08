#pragma once

#include "foundation/events/event_manager.h"

namespace UI {

/// Listeners that end together, so that what a widget wires up when it is shown or taken from its pool cannot be left
/// half undone. Their target must be the object that holds the wiring.
class Wiring {
public:
    /// To a message of the bus.
    template <class Target, class Message>
    void Listen(Target* target, void (Target::*handler)(const Message&))
    {
        const auto call = [=](const Message& message) { (target->*handler)(message); };
        Event::Bus().AddListener<Message>({_connected.CurrentLife(), call});
    }

    /// To an event of a control, or any other list of callbacks.
    template <class Target, class... Args>
    void Bind(Multicast<Args...>& event, Target* target, void (Target::*handler)(Args...))
    {
        event += {_connected.CurrentLife(), [=](Args... args) { (target->*handler)(args...); }};
    }

    void Clear() { _connected.EndLife(); }

private:
    Engine::Object _connected;
};

} // namespace UI
