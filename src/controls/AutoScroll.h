#pragma once
// Scrolling a drawing area while a drag holds the cursor beyond its edges:
// far beyond an edge (more than 32 pixels) it scrolls a step on every call,
// near it on every 8th call, counted separately for each side.
#include <array>

namespace ctl {

struct cScrollStep {
    int dx = 0;  // -1 left, +1 right
    int dy = 0;  // -1 up, +1 down
    friend bool operator==(const cScrollStep&, const cScrollStep&) = default;
};

class cAutoScroll {
public:
    // One call of the drag's periodic update; x and y are the cursor in the
    // drawing area's coordinates, the area spanning 0..width-1, 0..height-1.
    cScrollStep Poll(int x, int y, int width, int height);
    // A new drag starts counting afresh.
    void Reset() { m_Calls.fill(0); }

private:
    enum eSide { kLeft, kRight, kTop, kBottom };
    bool StepToward(eSide side, int beyond);

    std::array<int, 4> m_Calls{};
};

}  // namespace ctl
