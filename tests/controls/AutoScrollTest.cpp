#include "controls/AutoScroll.h"

#include <gtest/gtest.h>

namespace {

// Steps taken toward each side over 16 calls with the cursor held at one place
// of a 100 × 50 area.
struct cHold {
    int x, y;
    int left, right, up, down;
};

TEST(AutoScroll, FarBeyondStepsEveryCallNearBeyondEveryEighth) {
    const cHold holds[] = {
        {-40, 10, 16, 0, 0, 0},  // far left
        {-10, 10, 2, 0, 0, 0},   // near left
        {-32, 10, 2, 0, 0, 0},   // 32 beyond is still near
        {-33, 10, 16, 0, 0, 0},  // 33 is far
        {99, 49, 0, 0, 0, 0},    // the last pixel is inside
        {100, 10, 0, 2, 0, 0},   // one past the right edge
        {140, -5, 0, 16, 2, 0},  // far right and near the top at once
        {50, 90, 0, 0, 0, 16},   // far below
    };
    for (const cHold& hold : holds) {
        ctl::cAutoScroll scroll;
        int left = 0, right = 0, up = 0, down = 0;
        for (int call = 0; call < 16; ++call) {
            const ctl::cScrollStep step = scroll.Poll(hold.x, hold.y, 100, 50);
            left += step.dx < 0;
            right += step.dx > 0;
            up += step.dy < 0;
            down += step.dy > 0;
        }
        SCOPED_TRACE(::testing::Message() << "cursor " << hold.x << "," << hold.y);
        EXPECT_EQ(left, hold.left);
        EXPECT_EQ(right, hold.right);
        EXPECT_EQ(up, hold.up);
        EXPECT_EQ(down, hold.down);
    }
}

TEST(AutoScroll, EachSideCountsOnItsOwnAndResetStartsAfresh) {
    ctl::cAutoScroll scroll;
    for (int call = 0; call < 7; ++call) EXPECT_EQ(scroll.Poll(-5, 10, 100, 50), ctl::cScrollStep{});
    // A far step on another side leaves the left count where it was.
    EXPECT_EQ(scroll.Poll(50, -40, 100, 50), (ctl::cScrollStep{0, -1}));
    EXPECT_EQ(scroll.Poll(-5, 10, 100, 50), (ctl::cScrollStep{-1, 0}));

    for (int call = 0; call < 7; ++call) scroll.Poll(-5, 10, 100, 50);
    scroll.Reset();
    EXPECT_EQ(scroll.Poll(-5, 10, 100, 50), ctl::cScrollStep{});
}

}  // namespace
