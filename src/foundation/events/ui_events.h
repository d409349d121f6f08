#pragma once

#include "engine/core/math.h"
#include "foundation/events/event_base.h"

namespace cfg::data {
struct Build;
}

// Raised by the screens.
namespace Event {

/// The preview of a building has moved, or has been dropped.
struct GamePlaceBuild : EventBase {
    const cfg::data::Build* Info = nullptr;
    Vec2 World{0}; ///< the pointer, in world units
    bool IsPlace = false;
};

/// A building has been chosen: the board shows where it may go.
struct GameShowTooltips : EventBase {
    const cfg::data::Build* Info = nullptr;
};

struct GameHideTooltips : EventBase {};

/// The player has dragged the view.
struct GameCameraMove : EventBase {
    Vec2 Diff{0};
};

/// The player has confirmed a technology (KeJi) card.
struct KeJiUpdateEvent : EventBase {};
/// The player has confirmed a magic card.
struct MSkillCardClickedEvent : EventBase {};
/// The player has opened the food (ShiWu) information.
struct ShiWuZhiClickedEvent : EventBase {};
/// The player has cast a spell and paid its points.
struct UseSkillAbilityEvent : EventBase {};

} // namespace Event
