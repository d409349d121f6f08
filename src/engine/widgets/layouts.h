#pragma once

#include "engine/widgets/rect_transform.h"

namespace Engine {

/// Places the active children of its object, but for those whose rectangle is `Free`. Its fields are for templates.
class LayoutGroup : public MeasuredWidget {
public:
    Edges Padding;
    /// Where the children gather when there is room to spare.
    Anchor Align = Anchor::Center;
    DESCRIBE_FIELDS(Padding, Align)

    virtual void Arrange(const Rect& area) = 0;

protected:
    std::vector<RectTransform*> Items() const;
};

/// Children one after another at their natural length. Those that `Grow` share what is left instead.
class LineLayout : public LayoutGroup {
public:
    float Spacing = 0;
    /// Whether a child without a size of its own across the line fills it. One whose anchor stretches always does.
    bool Stretch = false;
    /// Puts the first child at the far end: the right of a row, the bottom of a column.
    bool Reverse = false;
    DESCRIBE_DERIVED(LayoutGroup, Spacing, Stretch, Reverse)

    float NaturalWidth() override;
    float NaturalHeight(float width) override;
    void Arrange(const Rect& area) override;

protected:
    explicit LineLayout(Axis axis) : _axis(axis) {}

private:
    using ItemList = std::vector<RectTransform*>;

    /// Without a height to fill, children take their natural one.
    std::vector<Vec2> SizesOf(const ItemList& items, float width, std::optional<float> height) const;
    void Fit(const ItemList& items, std::vector<Vec2>& sizes, Axis axis, float room) const;
    Vec2 Extent(const std::vector<Vec2>& sizes) const;

    Axis _axis;
};

/// From left to right.
class Row final : public LineLayout {
public:
    Row() : LineLayout(Horizontal) { Align = Anchor::Left; }
};

/// From top to bottom.
class Column final : public LineLayout {
public:
    Column() : LineLayout(Vertical)
    {
        Align = Anchor::Top;
        Stretch = true;
    }
};

/// Children in cells of one size, row by row from the top left.
class Grid final : public LayoutGroup {
public:
    Vec2 Cell{100};
    Vec2 Spacing{0};
    /// 0 for as many as fit.
    int Columns = 0;
    DESCRIBE_DERIVED(LayoutGroup, Cell, Spacing, Columns)

    Grid() { Align = Anchor::TopLeft; }

    float NaturalWidth() override;
    float NaturalHeight(float width) override;
    void Arrange(const Rect& area) override;

private:
    int ColumnsWithin(float width) const;
    Vec2 Extent(int count, int columns) const;
};

} // namespace Engine
