#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "foundation/events/event_base.h"

#include <string>

class GBuildBlockBase;

namespace cfg::data {
struct Build;
}

// Raised by the game mode, its run record and its procedures.
namespace Event {

/// A building has been placed and initialised. Land has no row.
struct AddBuildEvent : EventBase {
    Handle<GBuildBlockBase> Build;
    const cfg::data::Build* Info = nullptr;
};

/// A building has been taken off the board.
struct RemoveBuildEvent : EventBase {
    const cfg::data::Build* Info = nullptr;
    bool IsAutoFix = false; ///< the mode will try to rebuild it
    Vec2i XY{0};
};

/// A stock of the run has changed.
struct GameResourceUpdate : EventBase {
    std::string Key;
    int Value = 0; ///< the new total
};

/// The run has been built.
struct GameStart : EventBase {};
struct GameStageIndexUpdate : EventBase {};
/// One of the mode's numbers that the screen shows has changed.
struct GameModeAttributeUpdate : EventBase {};
/// The price of the next technology (KeJi) draw has been set.
struct GameNextKeJiZhiUpdate : EventBase {};
/// The price of the next magic (MoFa) draw has been set.
struct GameNextMoFaZhiUpdate : EventBase {};
struct GameAbilityPointUpdate : EventBase {};
struct UpdateUnlockBuilds : EventBase {};
struct UpdateUnlockFoods : EventBase {};
struct UpdateAbilityValueEvent : EventBase {};
/// The edits of building-trigger parameters have changed.
struct UpdateBuildTriggerEvent : EventBase {};
/// A site has given construction workers (JianZhuGongRen) back to their workshops.
struct BuildCancelJianZhuGongRenEvent : EventBase {};
/// The path-finding grid is out of date.
struct UpdateAstarEvent : EventBase {};

/// The wave cycle has changed its state; 0 means that it is not running.
struct GameStageProcedureUpdate : EventBase {
    int OldId = 0;
    int NewId = 0;
};

/// The tutorial has moved on to its next step.
struct DBeginnerTutorialUpdateEvent : EventBase {};

} // namespace Event
