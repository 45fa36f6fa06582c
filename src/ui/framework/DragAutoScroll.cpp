/*
 * Turns a drag's mouse moves into repeated scrolling. Follow records the latest cursor and area
 * and starts or stops the tick; Step, run by the tick, asks the rule for a direction from those
 * stored values, so scrolling goes on while the mouse is still.
 */
#include "ui/framework/DragAutoScroll.h"

#include <QRect>

namespace ui {
namespace {

void StepBar(QScrollBar* bar, int direction) {
    // The bar clamps the value to its range, so stepping at an end is harmless.
    if (bar && direction != 0) bar->setValue(bar->value() + direction * bar->singleStep());
}

}  // namespace

cDragAutoScroll::cDragAutoScroll(QScrollBar* horizontal, QScrollBar* vertical, std::function<void()> onScrolled)
    : m_Horizontal(horizontal), m_Vertical(vertical), m_OnScrolled(std::move(onScrolled)) {}

void cDragAutoScroll::Follow(const QPoint& cursor, const QSize& area) {
    m_Cursor = cursor;
    m_Area = area;
    // With an area 100 wide, x from 0 to 99 is inside and 100 is outside.
    if (QRect(QPoint(0, 0), area).contains(cursor)) {
        m_Tick.Stop();
    } else if (!m_Tick.Active()) {
        // Reset only on leaving the area; further moves outside keep the running rule and tick.
        m_Rule.Reset();
        m_Tick.Start([this] { Step(); });
    }
}

void cDragAutoScroll::Step() {
    const ctl::cScrollStep step = m_Rule.Poll(m_Cursor.x(), m_Cursor.y(), m_Area.width(), m_Area.height());
    // No step is due yet, so the callback is not run either.
    if (step == ctl::cScrollStep{}) return;
    StepBar(m_Horizontal, step.dx);
    StepBar(m_Vertical, step.dy);
    if (m_OnScrolled) m_OnScrolled();
}

}  // namespace ui
