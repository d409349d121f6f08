#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

#include <memory>
#include <span>
#include <vector>

namespace Game::General::Formation {

/// Where a grid's further lines go: `Up` and `Down` stack rows, `Left` and `Right` columns.
enum class FormationDirection { Up, Down, Left, Right };
/// `CounterClockwise` fills every second line backward.
enum class ArrangementOrder { Clockwise, CounterClockwise };
enum class AnchorPoint { Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

/// A rectangle in a tree of them: sizes are worked out from the leaves up, positions from the root down.
class FormationBase : public Engine::Object {
public:
    Vec2 RootPosition{0};
    /// Which point of the rectangle `RootPosition` is.
    AnchorPoint Anchor = AnchorPoint::Center;
    Handle<FormationBase> Parent;
    std::vector<std::shared_ptr<FormationBase>> Childs;
    float Width = 0;
    float Height = 0;

    virtual void UpdateWidthHeight() = 0;
    virtual void UpdateFormation() = 0;

    void SetPosition(Vec2 position) { RootPosition = position; }
    void SetPosition(Vec2 position, AnchorPoint anchor);
    /// Shifts it and all below it, and answers its new position.
    Vec2 SetOffsetPosition(Vec2 offset);
    /// From the rectangle's lowest corner to its anchor.
    Vec2 GetAnchorOffset() const;

    /// Lays the whole tree out anew.
    void Update();
    void AddChild(std::shared_ptr<FormationBase> child);
    /// The children keep their `Parent`.
    void Clear() { Childs.clear(); }
    void LeaveParent();
};

/// Lines its children up, so many to a line.
class GridFormation final : public FormationBase {
public:
    FormationDirection Direction = FormationDirection::Right;
    ArrangementOrder Order = ArrangementOrder::Clockwise;
    int MaxPerRow = 5;
    float SpacingX = 1;
    float SpacingY = 1;
    bool CenterAligned = true;
    /// On the side of low y.
    float MarginTop = 0;
    float MarginBottom = 0;
    float MarginLeft = 0;
    float MarginRight = 0;
    bool ApplyMarginWhenEmpty = false;

    GridFormation() = default;
    GridFormation(FormationDirection direction, ArrangementOrder order, int maxPerRow, float spacingX, float spacingY,
                  bool centerAligned);

    void UpdateWidthHeight() override;
    void UpdateFormation() override;

private:
    using Line = std::span<const std::shared_ptr<FormationBase>>;

    /// The axis along which a line runs: 0 for x, 1 for y.
    int LineAxis() const;
    std::vector<Line> Lines() const;
    Vec2 SizeOf(Line line) const;
    Vec2 Margins() const { return {MarginLeft + MarginRight, MarginTop + MarginBottom}; }
};

/// A leaf of fixed size: one fighter's place.
class NodeFormationBase final : public FormationBase {
public:
    NodeFormationBase(float width, float height) { SetSize(width, height); }

    void SetSize(float width, float height);
    void UpdateWidthHeight() override {}
    void UpdateFormation() override {}
};

} // namespace Game::General::Formation
