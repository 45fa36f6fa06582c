#include "settings/WindowPlacementFit.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacementFit, RememberedRectanglesComeBackOnAScreen) {
    // Two screens side by side, the second smaller and lower.
    const std::vector<cScreenRect> screens{{0, 0, 1920, 1080}, {1920, 200, 1280, 800}};
    struct cCase {
        cScreenRect remembered, expected;
    } cases[] = {
        {{100, 100, 640, 480}, {100, 100, 640, 480}},       // inside: untouched
        {{1700, 100, 400, 300}, {1520, 100, 400, 300}},     // mostly on the first: pulled back in
        {{1900, 300, 400, 300}, {1920, 300, 400, 300}},     // mostly on the second
        {{5000, 5000, 300, 200}, {1620, 880, 300, 200}},    // off every screen: the first
        {{-100, -50, 300, 200}, {0, 0, 300, 200}},          // above and left of the first
        {{2000, 300, 3000, 3000}, {1920, 200, 1280, 800}},  // larger than its screen: shrunk
        {{10, 10, 0, -5}, {10, 10, 1, 1}},                  // a damaged size
        {{2147483000, 10, 2000, 100}, {0, 10, 1920, 100}},  // values near the integer limit
    };
    for (const cCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.remembered.x << "," << c.remembered.y);
        EXPECT_EQ(FitOnScreens(c.remembered, screens), c.expected);
    }
    EXPECT_EQ(FitOnScreens({5, 6, 7, 8}, {}), (cScreenRect{5, 6, 7, 8}));
}

}  // namespace
