#pragma once

#include "engine/core/delegate.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/rect_transform.h"

namespace UI::Panels::General {

/// Lies behind the controls and catches the touches on the game field. Each becomes either a pan or a tap.
class UICameraMoveGeneral final : public Engine::Widget, public Engine::PressHandler, public Engine::DragHandler {
public:
    /// How far a touch moves before it pans, in the catcher's own units.
    static constexpr float DragThreshold = 10;

    /// The movement since the step before, in the catcher's own units.
    Multicast<Vec2> OnMove;
    /// The point of the screen that was tapped.
    Multicast<Vec2> OnClick;

    Vec2 GetLocalPoint(const PointerEvent& event) const { return Box().ScreenToLocal(event.Position); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Vec2 _previousPosition{0};
    bool _isDragging = false;
};

} // namespace UI::Panels::General
