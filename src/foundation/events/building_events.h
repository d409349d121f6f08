#pragma once

#include "engine/core/handle.h"
#include "foundation/events/event_base.h"

class GBuildBlockAchieve;

// Raised by buildings.
namespace Event {

/// A building has been initialised on its tile.
struct BuildGInitEnter : EventBase {
    Handle<GBuildBlockAchieve> Build;
};

struct BuildGRemoveEnter : EventBase {};

/// A building is complete and its triggers have started.
struct BuildGSCompletionEnter : EventBase {
    Handle<GBuildBlockAchieve> Build;
};

struct BuildGSCompletionExit : EventBase {};
struct UpdateBuildWorkerCount : EventBase {};
/// A building has switched whether it takes workers.
struct AutoWorkerUpdate : EventBase {};
/// The number of construction workers (JianZhuGongRen) on offer has changed.
struct JianZhuGongRenUpdateEvent : EventBase {};

} // namespace Event
