/*
 * Checks the cell layout in which each row takes a power-of-two number of cells, and the move of
 * existing cells from one such layout to another.
 */
#include <gtest/gtest.h>

#include "stage/GridGeometry.h"

namespace {

TEST(GridGeometryTest, PitchIsTheSmallestPowerOfTwoNotBelowTheWidth) {
    for (auto [width, shift] : {std::pair{1, 0}, {2, 1}, {3, 2}, {20, 5}, {32, 5}, {33, 6}, {200, 8}, {512, 9}}) {
        EXPECT_EQ(grid::PitchShift(width), shift) << width;
        EXPECT_EQ(grid::Pitch(width), 1 << shift) << width;
    }
    // A width of 20 gives a pitch of 32: cell (19, 14) is at 14 * 32 + 19 = 467 of 480.
    grid::cGeometry g = grid::cGeometry::For(20, 15);
    EXPECT_EQ(g.Index(19, 14), (14u << 5) + 19u);
    EXPECT_EQ(g.CellCount(), 32u * 15u);
}

TEST(GridGeometryTest, RelayoutKeepsTheOverlapAndFillsTheRest) {
    grid::cGeometry from = grid::cGeometry::For(3, 2);  // pitch 4
    std::vector<int> cells = {1, 2, 3, -1, 4, 5, 6, -1};
    grid::cGeometry to = grid::cGeometry::For(5, 3);  // pitch 8
    // The second row moves from index 4 to index 8; the -1 padding beyond the old width is not
    // carried along.
    grid::Relayout(cells, from, to, 0);
    EXPECT_EQ(cells, (std::vector<int>{1, 2, 3, 0, 0, 0, 0, 0, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    grid::Relayout(cells, to, grid::cGeometry::For(2, 1), 0);
    EXPECT_EQ(cells, (std::vector<int>{1, 2}));
}

}  // namespace
