#pragma once

#include "foundation/events/event_base.h"

#include <string>

// Raised by the profile, the session and the online services.
namespace Event {

/// A currency of the profile has changed.
struct AppResourceUpdate : EventBase {
    std::string Key;
    int Value = 0; ///< the new total
};

/// The profile has been loaded or replaced, or has gained a skin.
struct UpdateSaveDataEvent : EventBase {};
/// The profile has gained a node of the research tree.
struct TechOutsiderEvent : EventBase {};
struct AppUniqueIdUpdateEvent : EventBase {};
/// Performance (XingNeng) mode has been switched.
struct UpdateXnToggleEvent : EventBase {};
/// The user has logged in or out.
struct UpdateLoginEvent : EventBase {};
/// The store's play-time compliance service has called back.
struct UpdateComplianceEvent : EventBase {};
struct UpdateUserInfoEvent : EventBase {};
struct UpdateCloudStorageEvent : EventBase {};

} // namespace Event
