#pragma once

#include "engine/scene/scene_object.h"
#include "engine/widgets/placement.h"

namespace Engine {

/// The rectangle of an object on the canvas; templates write it as `Rect`. It decides the object's local position, so
/// move it through this class and not through the object. Along an axis that neither stretches nor has a size, it is as
/// large as what it holds. Whatever is asked of it is up to date; only what has changed is laid out again.
class RectTransform final : public Component {
public:
    /// Hides what lies outside it of everything below it, from the eye and from the pointer.
    bool Clip = false;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& visit)
    {
        visit("At", self._anchor);
        visit("Pos", self._position);
        visit("Size", self._givenSize);
        visit("Margin", self._margin);
        visit("Pivot", self._pivot);
        visit("Min", self._minSize);
        visit("Max", self._maxSize);
        visit("Grow", self._grow);
        visit("Free", self._isFree);
        visit("Clip", self.Clip);
    }

    /// An object without a rectangle gets one: centred if it shows or arranges something, otherwise filling its parent.
    static RectTransform& Of(SceneObject& object);

    /// From the anchor's point of the parent to the same point of this rectangle, or to its pivot if one is given.
    Vec2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vec2 position);
    /// Moves it so that its centre lies on a point of the screen.
    void CenterOnScreenPoint(Vec2 point);

    Vec2 Size();
    /// Has no effect along an axis that stretches.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    /// The distances to the parent's sides, along the axes that stretch.
    const Edges& Margin() const { return _margin; }
    void SetMargin(const Edges& margin);

    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect();
    Vec2 ScreenToLocal(Vec2 point);
    Vec2 LocalToScreen(Vec2 point);
    Vec2 ScreenCenter();
    /// Works on inactive objects too, and heeds no clipping.
    bool ContainsScreenPoint(Vec2 point);

    /// Lays out now what would be laid out at the end of the frame.
    void RebuildLayout();
    /// For widgets whose natural size has changed.
    void MarkDirty();

    // For layouts.
    bool HasSize(Axis axis) const { return _isSizedByCode[axis] || _givenSize[axis] > 0; }
    bool IsStretched(Axis axis) const { return Stretches(_anchor, axis); }
    float Grow() const { return _grow; }
    /// Whether a layout on its parent places it.
    bool TakesPartInLayout() const { return !_isFree && Node().IsActive() && !IsDestroying(); }
    float NaturalWidth();
    float NaturalHeight(float width);
    /// Gives it an area in its parent's space.
    void Assign(const Rect& area);

    /// How often its children have been placed.
    int LayoutCount() const { return _layoutCount; }

    void OnCreated() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }

private:
    RectTransform* ParentRect() const;
    Rect OwnArea() const;
    void SetLength(Axis axis, float length);
    float Limited(Axis axis, float length) const;
    float Measure(Axis axis, float width);
    void AnchorWithin(const Rect& parent);
    void LayOutChildren();

    Anchor _anchor = Anchor::Center;
    Vec2 _position{0};
    Vec2 _givenSize{0};
    Edges _margin;
    std::optional<Vec2> _pivot;
    Vec2 _minSize{0};
    Vec2 _maxSize{0};
    float _grow = 0;
    bool _isFree = false;
    std::array<bool, 2> _isSizedByCode{};

    Vec2 _size{0};
    std::optional<float> _naturalWidth;
    std::optional<float> _naturalHeight;
    float _widthOfNaturalHeight = 0;
    /// A dirty rectangle's ancestors are dirty too.
    bool _isDirty = true;
    int _layoutCount = 0;
};

/// A component that works within its object's rectangle.
class Widget : public Component {
public:
    RectTransform& Box() const { return RectTransform::Of(Node()); }
};

/// A widget with a size of its own, which a rectangle without one takes on.
class MeasuredWidget : public Widget {
public:
    virtual float NaturalWidth() = 0;
    virtual float NaturalHeight(float width) = 0;
};

} // namespace Engine

using Engine::RectTransform;
