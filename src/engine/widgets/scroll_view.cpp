/*
 * Moves a content behind a window by keeping an offset, which `ScrollTo` limits to the hidden part
 * and turns into the content's anchored position. Dragging changes the offset directly, while
 * `OnLateFrame` measures the speed from it and lets the content glide on once the grip is gone.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/core/clock.h"

namespace Engine {
namespace {

/// The share of its speed that a flung content keeps over a second.
constexpr float Glide = 0.03f;
// Below this speed the glide ends; the decay alone would never bring it to zero.
constexpr float RestingSpeed = 5;
constexpr float UnitsPerNotch = 60;
constexpr float MinThumbLength = 24;

/// Between a direction on the canvas and one of the offset, which grows downward.
Vec2 Flipped(Vec2 vector)
{
    return {vector.x, -vector.y};
}

} // namespace

float ScrollView::VerticalPosition()
{
    // With a range of 200 and an offset of 50 this is 0.75. Without a range the top is in sight,
    // hence 1.
    return Range().y > 0 ? 1 - _offset.y / Range().y : 1;
}

void ScrollView::SetVerticalPosition(float position)
{
    _velocity.y = 0;
    ScrollTo({_offset.x, Range().y * (1 - position)});
}

void ScrollView::Reveal(RectTransform& target)
{
    const Rect view = Box().LocalRect();
    const Vec2 low = Box().ScreenToLocal(target.LocalToScreen(target.LocalRect().Min));
    const Vec2 high = Box().ScreenToLocal(target.LocalToScreen(target.LocalRect().Max));
    _velocity = Vec2(0);
    // Each term is zero on a side where the target does not stick out. A target 30 below the view
    // gives -30, which flips to an offset 30 larger.
    ScrollTo(_offset + Flipped(glm::min(low - view.Min, 0.0f) + glm::max(high - view.Max, 0.0f)));
}

float ScrollView::NaturalHeight(float width)
{
    return Content->NaturalHeight(Content->IsStretched(Horizontal) ? width : Content->NaturalWidth());
}

void ScrollView::OnLateFrame()
{
    const float seconds = Time::UnscaledDelta();
    if (_grip && seconds > 0) {
        // Blended over several frames, by a quarter at 60 frames a second, so holding still before
        // letting go takes the speed away.
        _velocity = Lerp(_velocity, (_offset - _offsetLastFrame) / seconds, Clamp01(seconds * 15));
        // Limits the offset again, since the content or the view may have changed size.
        ScrollTo(_offset);
    } else {
        // A speed of 1000 falls to 30 in a second, whatever the frame rate.
        _velocity *= glm::length(_velocity) < RestingSpeed ? 0 : std::pow(Glide, seconds);
        ScrollTo(_offset + _velocity * seconds);
    }
    _offsetLastFrame = _offset;
    ShowThumb(VerticalThumb.Get(), Vertical);
    ShowThumb(HorizontalThumb.Get(), Horizontal);
}

void ScrollView::OnDisabled()
{
    // A disabled view is not sent `OnEndDrag`, so the grip has to go here.
    _grip.reset();
    _velocity = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    // Starts from the press, so the first drag makes up for the distance to the threshold.
    _grip = Box().ScreenToLocal(event.PressPosition);
    _velocity = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!_grip)
        return;
    const Vec2 point = Box().ScreenToLocal(event.Position);
    ScrollTo(_offset - Flipped(point - *_grip));
    // Taken anew each time, so at an end of the content the view answers as soon as the pointer
    // turns back.
    _grip = point;
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    _grip.reset();
}

void ScrollView::OnWheel(const PointerEvent& event)
{
    // Most mice have one wheel, which then serves a view that only moves sideways.
    const Vec2 notches = Range().y > 0 ? Flipped(event.Scroll) : Vec2(event.Scroll.x - event.Scroll.y, 0);
    _velocity = Vec2(0);
    ScrollTo(_offset + notches * UnitsPerNotch);
}

Vec2 ScrollView::Range()
{
    const Vec2 excess = Content->Size() - Box().Size();
    return {excess.x >= 1 ? excess.x : 0, excess.y >= 1 ? excess.y : 0};
}

void ScrollView::ScrollTo(Vec2 offset)
{
    _offset = glm::clamp(offset, Vec2(0), Range());
    Content->SetAnchoredPosition(-Flipped(_offset));
}

void ScrollView::ShowThumb(RectTransform* thumb, Axis axis)
{
    if (!thumb)
        return;
    const float range = Range()[axis];
    thumb->Node().SetActive(range > 0);
    // Leaves before the division by the range below.
    if (range == 0)
        return;
    const float view = Box().Size()[axis];
    // A view of 200 with a range of 600 gets a thumb of 50, which at an offset of 300 stands 75
    // along.
    const float length = std::max(view * view / (view + range), MinThumbLength);
    const float along = (view - length) * _offset[axis] / range;
    if (axis == Vertical) {
        thumb->SetHeight(length);
        thumb->SetAnchoredPosition({0, -along});
    } else {
        thumb->SetWidth(length);
        thumb->SetAnchoredPosition({along, 0});
    }
}

} // namespace Engine
