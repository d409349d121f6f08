#pragma once

#include "engine/widgets/pointer.h"
#include "engine/widgets/rect_transform.h"

namespace Engine {

/// A window onto a larger content, which is dragged, flung or turned with the wheel. Its rectangle should `Clip`.
/// Without a size it is as large as its content, so a `Max` makes a view that scrolls only when it has to.
class ScrollView final : public MeasuredWidget, public DragHandler, public WheelHandler {
public:
    /// A child anchored at the top if it scrolls vertically, and at the left if horizontally.
    Handle<RectTransform> Content;
    /// Optional marks of the position, anchored at the top right and the bottom left; hidden while all is in sight.
    Handle<RectTransform> VerticalThumb;
    Handle<RectTransform> HorizontalThumb;
    DESCRIBE_FIELDS(Content, VerticalThumb, HorizontalThumb)

    /// 0 shows the bottom of the content and 1 its top.
    float VerticalPosition();
    void SetVerticalPosition(float position);
    /// Scrolls no further than it takes to show a rectangle of the content.
    void Reveal(RectTransform& target);

    float NaturalWidth() override { return Content->NaturalWidth(); }
    float NaturalHeight(float width) override;

    void OnLateFrame() override;
    void OnDisabled() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

private:
    Vec2 Range();
    void ScrollTo(Vec2 offset);
    void ShowThumb(RectTransform* thumb, Axis axis);

    /// How much of the content is hidden to the left and above.
    Vec2 _offset{0};
    Vec2 _offsetLastFrame{0};
    Vec2 _velocity{0};
    /// While dragged: the pointer in the view's own space.
    std::optional<Vec2> _grip;
};

} // namespace Engine

using Engine::ScrollView;
