/*
 * Tells pans from taps by how far a touch moves from where it was pressed.
 */
#include "ui/ingame/ui_camera_move_general.h"

namespace UI::Panels::General {

void UICameraMoveGeneral::OnPointerDown(const PointerEvent& event)
{
    _previousPosition = GetLocalPoint(event);
    _isDragging = false;
}

void UICameraMoveGeneral::OnDrag(const PointerEvent& event)
{
    const Vec2 point = GetLocalPoint(event);
    // The start point stays put below the threshold, so moves to 6 and then 12 units give one pan
    // of 12. The flag lasts until the next press, which keeps a pan from ending as a tap.
    if (!_isDragging && glm::distance(_previousPosition, point) < DragThreshold)
        return;
    _isDragging = true;
    OnMove(point - _previousPosition);
    _previousPosition = point;
}

void UICameraMoveGeneral::OnPointerClick(const PointerEvent& event)
{
    if (!_isDragging)
        OnClick(event.Position);
}

} // namespace UI::Panels::General
