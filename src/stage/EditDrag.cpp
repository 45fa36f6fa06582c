// A line, rectangle or region drag that leaves the canvas: the periodic
// update keeps it going and scrolls the view toward the pointer.
#include <algorithm>

#include "stage/EditState.h"

namespace {

// One block toward a pointer `p` outside [0, size) on every update when it is
// more than a block beyond the edge, on every eighth update otherwise.
void ScrollToward(int p, int size, int tick, int stageCells, int& scroll) {
    const int beyond = p < 0 ? -p : p >= size ? p - size + 1 : 0;
    if (beyond == 0 || (beyond <= 32 && tick % 8 != 0)) return;
    const int last = std::max(0, stageCells - size / 32);
    scroll = std::clamp(scroll + (p < 0 ? -1 : 1), 0, last);
}

}  // namespace

void cEdEditState::DragTick(cEditTarget& target, cCanvasView& view, int px, int py, bool leftHeld, bool rightHeld,
                            bool shift) {
    if (!target.stageOpen || !m_Dragging) return;
    if (px >= 0 && py >= 0 && px < view.width && py < view.height) return;
    ++m_DragTicks;
    // A button released outside the canvas ends the drag at the clamped cell.
    const bool held = m_Mode == kModeRegion ? rightHeld : leftHeld;
    const ePointer event = held ? ePointer::kMove : m_Mode == kModeRegion ? ePointer::kRightUp : ePointer::kLeftUp;
    Pointer(target, view, event, px, py, shift);
    ScrollToward(px, view.width, m_DragTicks, target.stage.m_Width, view.scrollX);
    ScrollToward(py, view.height, m_DragTicks, target.stage.m_Height, view.scrollY);
}
