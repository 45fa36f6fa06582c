#pragma once
// Where a window with a remembered placement reappears: screens may have been
// removed or resized since, so a remembered rectangle is fitted into one of
// the screens now present rather than left where nobody can reach it.
#include <vector>

struct cScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const cScreenRect&, const cScreenRect&) = default;
};

// The rectangle moved (and, when larger than the screen, shrunk) into the
// screen it overlaps most, or into the first screen when it overlaps none.
// Sizes below 1 become 1. With no screen at all it is returned unchanged.
cScreenRect FitOnScreens(cScreenRect window, const std::vector<cScreenRect>& screens);
