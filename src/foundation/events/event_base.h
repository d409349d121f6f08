#pragma once

namespace Event {

/// Base of all messages. A message's class is its topic.
struct EventBase {};

} // namespace Event
