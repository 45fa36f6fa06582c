/*
 * Picks the screen that shares the largest area with the window, then fits the window into it one
 * axis at a time.
 */
#include "settings/WindowPlacementFit.h"

#include <algorithm>
#include <cstdint>

namespace {

std::int64_t Overlap(const cScreenRect& a, const cScreenRect& b) {
    const std::int64_t w =
        std::min<std::int64_t>(std::int64_t{a.x} + a.width, std::int64_t{b.x} + b.width) - std::max(a.x, b.x);
    const std::int64_t h =
        std::min<std::int64_t>(std::int64_t{a.y} + a.height, std::int64_t{b.y} + b.height) - std::max(a.y, b.y);
    // Both sides must be positive, or two negative gaps would multiply into a false overlap.
    return w > 0 && h > 0 ? w * h : 0;
}

// One axis: the length capped to the screen, the start pulled inside it.
void FitAxis(int& start, int& length, int screenStart, int screenLength) {
    // The length is capped first because the last allowed start depends on it: on a screen from 0
    // to 1920, a window at 1800 of length 400 moves to 1520.
    length = std::clamp(length, 1, std::max(1, screenLength));
    const std::int64_t last = std::int64_t{screenStart} + screenLength - length;
    start = static_cast<int>(std::clamp<std::int64_t>(start, screenStart, std::max<std::int64_t>(screenStart, last)));
}

}  // namespace

cScreenRect FitOnScreens(cScreenRect window, const std::vector<cScreenRect>& screens) {
    if (screens.empty()) return window;
    const cScreenRect* best = &screens.front();
    std::int64_t bestOverlap = 0;
    for (const cScreenRect& screen : screens) {
        const std::int64_t overlap = Overlap(window, screen);
        // With a strict comparison, ties keep the earlier screen.
        if (overlap > bestOverlap) {
            best = &screen;
            bestOverlap = overlap;
        }
    }
    FitAxis(window.x, window.width, best->x, best->width);
    FitAxis(window.y, window.height, best->y, best->height);
    return window;
}
