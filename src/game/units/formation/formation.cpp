/*
 * Lays out a tree of rectangles. `Update` first brings the children up to date, then works out its
 * own size from theirs, then places them. What a subtree places during its own update is
 * provisional: the parent's `UpdateFormation` moves it and places everything below it again. Sizes
 * must therefore be current before `UpdateFormation` is called alone.
 */
#include "game/units/formation/formation.h"

#include <algorithm>

namespace Game::General::Formation {

void FormationBase::SetPosition(Vec2 position, AnchorPoint anchor)
{
    RootPosition = position;
    Anchor = anchor;
}

// Shifting the whole subtree by the same amount keeps the layout valid without a new `Update`.
Vec2 FormationBase::SetOffsetPosition(Vec2 offset)
{
    for (const auto& child : Childs)
        child->SetOffsetPosition(offset);
    return RootPosition += offset;
}

// Y grows upward, so a top anchor adds the full height: a 4 by 2 rectangle gives (4, 2) for
// `TopRight`. `BottomLeft` takes the default.
Vec2 FormationBase::GetAnchorOffset() const
{
    switch (Anchor) {
    case AnchorPoint::Center:
        return {Width / 2, Height / 2};
    case AnchorPoint::Top:
        return {Width / 2, Height};
    case AnchorPoint::Bottom:
        return {Width / 2, 0};
    case AnchorPoint::Left:
        return {0, Height / 2};
    case AnchorPoint::Right:
        return {Width, Height / 2};
    case AnchorPoint::TopLeft:
        return {0, Height};
    case AnchorPoint::TopRight:
        return {Width, Height};
    case AnchorPoint::BottomRight:
        return {Width, 0};
    default:
        return {0, 0};
    }
}

void FormationBase::Update()
{
    for (const auto& child : Childs)
        child->Update();
    UpdateWidthHeight();
    UpdateFormation();
}

// The child must have left its former parent, as this only overwrites `Parent`.
void FormationBase::AddChild(std::shared_ptr<FormationBase> child)
{
    child->Parent = this;
    Childs.push_back(std::move(child));
}

// `Parent` is cleared before the erase, since the parent may hold the last reference and the node
// then dies there. No member may be touched afterwards.
void FormationBase::LeaveParent()
{
    if (FormationBase* parent = std::exchange(Parent, nullptr).Get())
        std::erase_if(parent->Childs, [this](const auto& child) { return child.get() == this; });
}

GridFormation::GridFormation(FormationDirection direction, ArrangementOrder order, int maxPerRow, float spacingX,
                             float spacingY, bool centerAligned)
    : Direction(direction),
      Order(order),
      MaxPerRow(maxPerRow),
      SpacingX(spacingX),
      SpacingY(spacingY),
      CenterAligned(centerAligned)
{
}

int GridFormation::LineAxis() const
{
    return Direction == FormationDirection::Up || Direction == FormationDirection::Down ? 0 : 1;
}

// Cuts the children into runs: 20 children at 18 to a line give 18 and 2. The spans look into
// `Childs`, so they hold only until that list changes.
std::vector<GridFormation::Line> GridFormation::Lines() const
{
    const auto length = static_cast<std::size_t>(std::max(MaxPerRow, 1));
    std::vector<Line> lines;
    for (std::size_t first = 0; first < Childs.size(); first += length)
        lines.push_back(Line(Childs).subspan(first, std::min(length, Childs.size() - first)));
    return lines;
}

// Needs a line with at least one child, or the unsigned `size() - 1` wraps round. `Lines` yields
// no empty ones.
Vec2 GridFormation::SizeOf(Line line) const
{
    const int along = LineAxis();
    const int across = 1 - along;
    Vec2 size(0);
    for (const auto& child : line) {
        const Vec2 childSize(child->Width, child->Height);
        size[along] += childSize[along];
        size[across] = std::max(size[across], childSize[across]);
    }
    size[along] += Vec2(SpacingX, SpacingY)[along] * static_cast<float>(line.size() - 1);
    return size;
}

// For example, 30 infantry slots of 0.25 by 0.167 in columns of 18, without spacing, make two
// columns: 3.006 high and 0.5 wide, or 1.1 with a side margin of 0.6.
void GridFormation::UpdateWidthHeight()
{
    const int along = LineAxis();
    const int across = 1 - along;
    const std::vector<Line> lines = Lines();
    Vec2 size(0);
    for (const Line line : lines) {
        const Vec2 lineSize = SizeOf(line);
        size[along] = std::max(size[along], lineSize[along]);
        size[across] += lineSize[across];
    }
    if (!lines.empty())
        size[across] += Vec2(SpacingX, SpacingY)[across] * static_cast<float>(lines.size() - 1);
    if (!lines.empty() || ApplyMarginWhenEmpty)
        size += Margins();
    Width = size.x;
    Height = size.y;
}

void GridFormation::UpdateFormation()
{
    const int along = LineAxis();
    const int across = 1 - along;
    const Vec2 spacing(SpacingX, SpacingY);
    const Vec2 corner = RootPosition - GetAnchorOffset() + Vec2(MarginLeft, MarginTop);
    const Vec2 inner = Vec2(Width, Height) - Margins();
    const bool stacksBackward = Direction == FormationDirection::Down || Direction == FormationDirection::Left;

    float stacked = 0;
    bool isReversed = false;
    for (const Line line : Lines()) {
        const Vec2 lineSize = SizeOf(line);
        Vec2 place;
        place[along] = CenterAligned ? (inner[along] - lineSize[along]) / 2 : 0;
        // Stacking backward puts the first line at the high end. With two columns of 0.25 in an
        // inner width of 0.5, the first starts at 0.25 and the second at 0.
        place[across] = stacksBackward ? inner[across] - stacked - lineSize[across] : stacked;
        for (std::size_t i = 0; i < line.size(); ++i) {
            FormationBase& child = *line[isReversed ? line.size() - 1 - i : i];
            const Vec2 childSize(child.Width, child.Height);
            // This is the middle of the slot, so a child has to keep the `Center` anchor to fill
            // it.
            child.RootPosition = corner + place + childSize / 2.0f;
            child.UpdateFormation();
            place[along] += childSize[along] + spacing[along];
        }
        stacked += lineSize[across] + spacing[across];
        // Flips after each line for `CounterClockwise` and stays false for `Clockwise`.
        isReversed = !isReversed && Order == ArrangementOrder::CounterClockwise;
    }
}

void NodeFormationBase::SetSize(float width, float height)
{
    Width = width;
    Height = height;
}

} // namespace Game::General::Formation
