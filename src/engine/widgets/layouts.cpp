/*
 * Measures and places children, in a line or in a grid. Both kinds report a natural size with the
 * padding included, then divide the area they are given in Arrange, from the same Items and
 * Extent, so that measuring and placing agree. In the vertical direction y grows upward, so rows
 * and columns start at the maximum and go down.
 */
#include "engine/widgets/layouts.h"

#include <algorithm>

namespace Engine {

std::vector<RectTransform*> LayoutGroup::Items() const
{
    std::vector<RectTransform*> items;
    for (SceneObject* child : Node().Children()) {
        if (RectTransform& rect = RectTransform::Of(*child); rect.TakesPartInLayout())
            items.push_back(&rect);
    }
    return items;
}

float LineLayout::NaturalWidth()
{
    std::vector<Vec2> sizes;
    for (RectTransform* item : Items())
        sizes.emplace_back(item->NaturalWidth(), 0);
    return Extent(sizes).x + Padding.Total().x;
}

float LineLayout::NaturalHeight(float width)
{
    return Extent(SizesOf(Items(), width - Padding.Total().x, std::nullopt)).y + Padding.Total().y;
}

void LineLayout::Arrange(const Rect& area)
{
    ItemList items = Items();
    if (Reverse)
        std::ranges::reverse(items);
    const Rect inside = Padding.Inside(area);
    const std::vector<Vec2> sizes = SizesOf(items, inside.Size().x, inside.Size().y);
    const Vec2 align = PointOf(Align);

    // `left` starts as the whole block of children, aligned within the padding, and loses a piece
    // at its left or top with each child placed. Across the line, a child is aligned within the
    // largest one.
    Rect left = AlignWithin(inside, Extent(sizes), align);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (_axis == Horizontal) {
            items[i]->Assign(AlignWithin(left, sizes[i], {0, align.y}));
            left.Min.x += sizes[i].x + Spacing;
        } else {
            items[i]->Assign(AlignWithin(left, sizes[i], {align.x, 1}));
            left.Max.y -= sizes[i].y + Spacing;
        }
    }
}

std::vector<Vec2> LineLayout::SizesOf(const ItemList& items, float width, std::optional<float> height) const
{
    // Widths first, because the height of a text depends on its width.
    std::vector<Vec2> sizes;
    for (RectTransform* item : items)
        sizes.emplace_back(item->NaturalWidth(), 0);
    Fit(items, sizes, Horizontal, width);
    for (std::size_t i = 0; i < items.size(); ++i)
        sizes[i].y = items[i]->NaturalHeight(sizes[i].x);
    // Without a height, as when measuring, growing children of a column keep their natural height.
    if (height)
        Fit(items, sizes, Vertical, *height);
    return sizes;
}

// Across the line this fills or limits single children; along it, growing children divide the
// spare room. In a room of 370 with spacing 10, a fixed child of 50 and two with Grow 1 and 2, the
// extent is 70 and the spare 300, so they get 100 and 200.
void LineLayout::Fit(const ItemList& items, std::vector<Vec2>& sizes, Axis axis, float room) const
{
    float shares = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RectTransform& item = *items[i];
        if (axis != _axis && (item.IsStretched(axis) || (Stretch && !item.HasSize(axis)))) {
            sizes[i][axis] = room;
        } else if (axis != _axis && axis == Horizontal && !item.HasSize(axis)) {
            // Limits a width that is not set explicitly, so that the height measured next is that
            // of the width really given.
            sizes[i].x = std::min(sizes[i].x, room);
        } else if (axis == _axis && item.Grow() > 0) {
            // Growing children count as nothing in the extent below, though the spacing around
            // them still counts.
            sizes[i][axis] = 0;
            shares += item.Grow();
        }
    }
    if (shares == 0)
        return;
    // When the fixed children already overflow the room, the growing ones end up with zero, not a
    // negative size.
    const float spare = std::max(room - Extent(sizes)[axis], 0.0f);
    for (std::size_t i = 0; i < items.size(); ++i)
        sizes[i][axis] += spare * items[i]->Grow() / shares;
}

Vec2 LineLayout::Extent(const std::vector<Vec2>& sizes) const
{
    const Axis across = _axis == Horizontal ? Vertical : Horizontal;
    Vec2 extent(0);
    for (const Vec2& size : sizes) {
        extent[_axis] += size[_axis] + Spacing;
        extent[across] = std::max(extent[across], size[across]);
    }
    // Every child added a spacing, but there is none after the last: three of 40 with spacing 10
    // make 140.
    if (!sizes.empty())
        extent[_axis] -= Spacing;
    return extent;
}

float Grid::NaturalWidth()
{
    const int count = static_cast<int>(Items().size());
    // Without a fixed number of columns the natural width is that of a single row. At least one
    // column is passed, because Extent divides by it.
    return Extent(count, Columns > 0 ? Columns : std::max(count, 1)).x + Padding.Total().x;
}

float Grid::NaturalHeight(float width)
{
    return Extent(static_cast<int>(Items().size()), ColumnsWithin(width)).y + Padding.Total().y;
}

void Grid::Arrange(const Rect& area)
{
    const auto items = Items();
    const int count = static_cast<int>(items.size());
    const int columns = ColumnsWithin(area.Size().x);
    const Rect block = AlignWithin(Padding.Inside(area), Extent(count, columns), PointOf(Align));
    // The bottom left corner of the first cell; later rows subtract from its y. With three
    // columns, item 4 goes to column 1 of the second row.
    const Vec2 firstCorner(block.Min.x, block.Max.y - Cell.y);
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = firstCorner + (Cell + Spacing) * Vec2(i % columns, -(i / columns));
        items[i]->Assign({corner, corner + Cell});
    }
}

int Grid::ColumnsWithin(float width) const
{
    if (Columns > 0)
        return Columns;
    constexpr float slack = 0.01f;
    // The last column needs no spacing after it, so one is added to the width: 320 with cells of
    // 100 and spacing 10 gives 330 / 110, which is 3. The slack keeps a rounding error from making
    // that 2.
    return std::max(FloorToInt((width - Padding.Total().x + Spacing.x + slack) / (Cell.x + Spacing.x)), 1);
}

Vec2 Grid::Extent(int count, int columns) const
{
    // The division rounds up: 7 items in 3 columns take 3 rows. With no items both counts are 0,
    // and the maximum below turns the negative spacing into 0.
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    return glm::max(cells * (Cell + Spacing) - Spacing, Vec2(0));
}

} // namespace Engine
