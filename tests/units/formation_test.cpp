/*
 * Checks the layout of the grid formation: the size it reports and the root positions it gives its
 * children. Unit squares are added, the grid is updated, and the results are compared exactly.
 */
#include "game/units/formation/formation.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::General::Formation;

void AddSquares(GridFormation& grid, int count)
{
    for (int i = 0; i < count; ++i)
        grid.AddChild(std::make_shared<NodeFormationBase>(1, 1));
    grid.Update();
}

TEST(FormationTest, LinesStackInTheGridsDirectionAndShortOnesAreCentred)
{
    using enum FormationDirection;
    using enum ArrangementOrder;
    const struct {
        FormationDirection Direction;
        ArrangementOrder Order;
        Vec2 Size, First, Sixth;
    } cases[] = {
        {Right, Clockwise, {3, 9}, {0.5f, 0.5f}, {2.5f, 3.5f}},
        {Left, Clockwise, {3, 9}, {2.5f, 0.5f}, {0.5f, 3.5f}},
        {Up, Clockwise, {9, 3}, {0.5f, 0.5f}, {3.5f, 2.5f}},
        {Down, CounterClockwise, {9, 3}, {0.5f, 2.5f}, {5.5f, 0.5f}},
    };
    for (const auto& expected : cases) {
        GridFormation grid(expected.Direction, expected.Order, 5, 1, 1, true);
        grid.SetPosition({0, 0}, AnchorPoint::BottomLeft);
        // Seven squares make a line of five and a line of two. With gaps of 1 the long line
        // measures 5 + 4 = 9 and the two lines together 3. The short line is 3 long, so it starts
        // at 3 and its centres lie at 3.5 and 5.5.
        AddSquares(grid, 7);
        EXPECT_EQ(Vec2(grid.Width, grid.Height), expected.Size);
        EXPECT_EQ(grid.Childs[0]->RootPosition, expected.First);
        EXPECT_EQ(grid.Childs[5]->RootPosition, expected.Sixth);
    }
}

TEST(FormationTest, MarginsAnchorsAndShifts)
{
    GridFormation grid;
    grid.MarginLeft = 2;
    grid.MarginTop = 1;
    // Without children the margins count for nothing until ApplyMarginWhenEmpty is set.
    grid.Update();
    EXPECT_EQ(grid.Width, 0);
    grid.ApplyMarginWhenEmpty = true;
    grid.Update();
    EXPECT_EQ(grid.Width, 2);

    grid.SetPosition({10, 10}, AnchorPoint::Right);
    AddSquares(grid, 1);
    grid.SetOffsetPosition({0, 100});
    // The width is 2 + 1 = 3 with its right edge at x = 10, so the square spans 9 to 10. The shift
    // adds 100 to y.
    EXPECT_EQ(grid.Childs[0]->RootPosition, Vec2(9.5f, 110.5f));
}

} // namespace
