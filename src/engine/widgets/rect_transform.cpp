/*
 * Works out sizes and positions on demand. A change marks the rectangle and its ancestors dirty; a
 * query calls `RebuildLayout`, which climbs to the topmost rectangle and lays out downward from
 * there. Natural sizes are gathered from the children up, areas are handed from the parent down
 * through `Assign`, and widths come before heights because a height may depend on the width.
 */
#include "engine/widgets/rect_transform.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/layouts.h"

namespace Engine {

RectTransform& RectTransform::Of(SceneObject& object)
{
    if (auto* present = object.GetComponent<RectTransform>())
        return *present;
    auto& added = object.AddComponent<RectTransform>();
    if (!object.GetComponent<MeasuredWidget>())
        added._anchor = Anchor::Fill;
    added.MarkDirty();
    return added;
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    if (std::exchange(_position, position) == position)
        return;
    // A position bears on nothing else, so scrolling and following cost no layout.
    const RectTransform* parent = ParentRect();
    // A dirty parent will read `_position` when it is laid out, and a layout on the parent places
    // the child itself, so in both cases storing the value is enough.
    if (parent && !parent->_isDirty && (_isFree || !parent->Node().GetComponent<LayoutGroup>()))
        AnchorWithin(parent->OwnArea());
}

void RectTransform::CenterOnScreenPoint(Vec2 point)
{
    RebuildLayout();
    if (RectTransform* parent = ParentRect()) {
        // The centre in the parent's space. If it is at (10, 0) and the point maps to (50, 20),
        // the position grows by (40, 20).
        const Vec2 center = Vec2(Node().LocalPosition()) + OwnArea().Center() * Vec2(Node().LocalScale());
        SetAnchoredPosition(_position + parent->ScreenToLocal(point) - center);
    }
}

Vec2 RectTransform::Size()
{
    RebuildLayout();
    return _size;
}

void RectTransform::SetSize(Vec2 size)
{
    SetWidth(size.x);
    SetHeight(size.y);
}

void RectTransform::SetWidth(float width)
{
    SetLength(Horizontal, width);
}
void RectTransform::SetHeight(float height)
{
    SetLength(Vertical, height);
}

void RectTransform::SetLength(Axis axis, float length)
{
    if (HasSize(axis) && _givenSize[axis] == length)
        return;
    // Lets code ask for a length of 0, which `HasSize` would otherwise take for no size at all.
    _isSizedByCode[axis] = true;
    _givenSize[axis] = length;
    MarkDirty();
}

void RectTransform::SetMargin(const Edges& margin)
{
    if (std::exchange(_margin, margin) != margin)
        MarkDirty();
}

Rect RectTransform::LocalRect()
{
    RebuildLayout();
    return OwnArea();
}

Vec2 RectTransform::ScreenToLocal(Vec2 point)
{
    RebuildLayout();
    return (Canvas::ToScreen() * Node().WorldTransform()).Inverse().Point(point);
}

Vec2 RectTransform::LocalToScreen(Vec2 point)
{
    RebuildLayout();
    return Canvas::ToScreen().Point(Node().WorldTransform().Point(point));
}

Vec2 RectTransform::ScreenCenter()
{
    return LocalToScreen(LocalRect().Center());
}

bool RectTransform::ContainsScreenPoint(Vec2 point)
{
    const Vec3 scale = Node().WorldScale();
    // A scale of zero has no inverse, so it is ruled out before `ScreenToLocal` needs one.
    return scale.x != 0 && scale.y != 0 && LocalRect().Contains(ScreenToLocal(point));
}

void RectTransform::RebuildLayout()
{
    if (RectTransform* parent = ParentRect()) {
        // Only the topmost rectangle does the work. If it is not dirty, nothing below it is
        // either.
        parent->RebuildLayout();
    } else if (_isDirty) {
        _size.x = NaturalWidth();
        _size.y = NaturalHeight(_size.x);
        LayOutChildren();
    }
}

void RectTransform::MarkDirty()
{
    // Goes on past rectangles that are already dirty, because `NaturalWidth` and `NaturalHeight`
    // can refill their caches without clearing the flag.
    for (RectTransform* rect = this; rect; rect = rect->ParentRect()) {
        rect->_isDirty = true;
        rect->_naturalWidth.reset();
        rect->_naturalHeight.reset();
    }
}

float RectTransform::NaturalWidth()
{
    // A given size wins outright; the minimum and maximum limit only measured lengths.
    if (HasSize(Horizontal))
        return _givenSize.x;
    if (!_naturalWidth)
        _naturalWidth = Limited(Horizontal, Measure(Horizontal, 0));
    return *_naturalWidth;
}

float RectTransform::NaturalHeight(float width)
{
    if (HasSize(Vertical))
        return _givenSize.y;
    // The cache holds the height for one width; asking with another measures again.
    if (!_naturalHeight || _widthOfNaturalHeight != width) {
        _naturalHeight = Limited(Vertical, Measure(Vertical, width));
        _widthOfNaturalHeight = width;
    }
    return *_naturalHeight;
}

void RectTransform::Assign(const Rect& area)
{
    // Sizes come as differences of coordinates, whose rounding must not count as a change.
    const Vec2 size = glm::max(area.Size(), Vec2(0));
    const bool isResized = glm::distance(size, _size) > 1e-3f;
    if (isResized)
        _size = size;
    // The object's origin is its pivot. An area from (10, 20) of size (100, 40) puts a centred
    // pivot at (60, 40).
    Node().SetLocalPosition(area.Min + size * _pivot.value_or(Vec2(0.5f)));
    // Children are placed relative to this rectangle, so a mere move leaves them as they are.
    if (isResized || _isDirty)
        LayOutChildren();
}

RectTransform* RectTransform::ParentRect() const
{
    const SceneObject* parent = Node().Parent();
    return parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
}

Rect RectTransform::OwnArea() const
{
    const Vec2 corner = -_size * _pivot.value_or(Vec2(0.5f));
    return {corner, corner + _size};
}

float RectTransform::Limited(Axis axis, float length) const
{
    // The maximum is applied last and wins over a larger minimum; 0 means no maximum.
    length = std::max(length, _minSize[axis]);
    return _maxSize[axis] > 0 ? std::min(length, _maxSize[axis]) : length;
}

float RectTransform::Measure(Axis axis, float width)
{
    const auto lengthOf = [axis](auto& measured, float itsWidth) {
        return axis == Horizontal ? measured.NaturalWidth() : measured.NaturalHeight(itsWidth);
    };
    // A layout answers alone. Otherwise the length is the largest among the object's own widgets
    // and the children that stretch along the axis; a stretched child 80 wide with margins of 10
    // on both sides asks for 100.
    if (auto* layout = Node().GetComponent<LayoutGroup>())
        return lengthOf(*layout, width);

    float length = 0;
    for (MeasuredWidget* own : Node().GetComponents<MeasuredWidget>())
        length = std::max(length, lengthOf(*own, width));
    for (SceneObject* child : Node().Children()) {
        RectTransform& rect = Of(*child);
        if (!rect.TakesPartInLayout() || !rect.IsStretched(axis))
            continue;
        const Vec2 margins = rect._margin.Total();
        const float childWidth = rect.IsStretched(Horizontal) ? width - margins.x : rect.NaturalWidth();
        length = std::max(length, lengthOf(rect, childWidth) + margins[axis]);
    }
    return length;
}

void RectTransform::AnchorWithin(const Rect& parent)
{
    const Rect inside = _margin.Inside(parent);
    Vec2 size;
    size.x = IsStretched(Horizontal) ? inside.Size().x : NaturalWidth();
    size.y = IsStretched(Vertical) ? inside.Size().y : NaturalHeight(size.x);

    const Vec2 anchor = PointOf(_anchor);
    // Puts the same point of both rectangles together. In a parent 200 wide, an anchor of 1 and a
    // width of 50 put the corner 150 from the left; with a pivot of 0.5 it is 175.
    Vec2 corner = parent.Min + parent.Size() * anchor - size * _pivot.value_or(anchor);
    for (const Axis axis : {Horizontal, Vertical}) {
        if (IsStretched(axis))
            corner[axis] = inside.Min[axis];
    }
    Assign({corner + _position, corner + _position + size});
}

void RectTransform::LayOutChildren()
{
    ++_layoutCount;
    auto* layout = Node().GetComponent<LayoutGroup>();
    for (SceneObject* child : Node().Children()) {
        RectTransform& rect = Of(*child);
        // Free and inactive children are anchored even beside a layout, so their areas are up to
        // date too.
        if (!layout || !rect.TakesPartInLayout())
            rect.AnchorWithin(OwnArea());
    }
    if (layout)
        layout->Arrange(OwnArea());
    // Cleared last, because `Of` may have added a rectangle to a child above, which marks this one
    // dirty again.
    _isDirty = false;
}

} // namespace Engine
