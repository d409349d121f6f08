#pragma once

#include "engine/core/shared.h"
#include "gas/runtime/attributes/attribute_base.h"

namespace GAS::Runtime {

/// A small typed channel: every handler is told the channel and the arguments.
template <class T>
class EventBase {
public:
    using EventHandler = Delegate<void(EventBase& sender, const T& args)>;

    void Subscribe(const EventHandler& handler) { _handlers.Add(handler); }
    void Unsubscribe(const EventHandler& handler) { _handlers.Remove(handler); }
    void Publish(const T& args) { _handlers(*this, args); }

private:
    Multicast<EventBase&, const T&> _handlers;
};

struct AttributeChangedEventArgs {
    Handle<AbilitySystemComponent> Owner;
    const AttributeBase& Attribute;
    float OldValue;
    float NewValue;
};

class AttributeChangedEvent : public EventBase<AttributeChangedEventArgs> {
public:
    using EventBase::Publish;

    void Publish(Handle<AbilitySystemComponent> owner, const AttributeBase& attribute, float oldValue, float newValue)
    {
        Publish({owner, attribute, oldValue, newValue});
    }
};

/// Application-wide channels offered to games. The ability system itself publishes nothing on them.
class GASEvents {
public:
    static AttributeChangedEvent& AttributeChanged() { return Engine::Shared<AttributeChangedEvent>(); }
};

} // namespace GAS::Runtime
