/*
 * Turns a cursor position into scroll steps by measuring how far it lies beyond each side.
 */
#include "controls/AutoScroll.h"

namespace ctl {
namespace {

constexpr int kFarBeyond = 32;
constexpr int kNearCallsPerStep = 8;

}  // namespace

bool cAutoScroll::StepToward(eSide side, int beyond) {
    if (beyond <= 0) return false;
    int& calls = m_Calls[side];
    // At 33 pixels every call steps and restarts the count; at 1 to 32 the eighth counted call
    // does.
    if (beyond > kFarBeyond || ++calls >= kNearCallsPerStep) {
        calls = 0;
        return true;
    }
    return false;
}

cScrollStep cAutoScroll::Poll(int x, int y, int width, int height) {
    cScrollStep step;
    if (StepToward(kLeft, -x)) step.dx = -1;
    if (StepToward(kRight, x - (width - 1))) step.dx = 1;
    if (StepToward(kTop, -y)) step.dy = -1;
    if (StepToward(kBottom, y - (height - 1))) step.dy = 1;
    return step;
}

}  // namespace ctl
