#pragma once
// Scrolls a drawing area while a drag holds the cursor beyond its edges. The
// periodic update runs only while the cursor is outside the area.
#include <QPoint>
#include <QPointer>
#include <QScrollBar>
#include <QSize>
#include <functional>

#include "controls/AutoScroll.h"
#include "ui/framework/Ticker.h"

namespace ui {

class cDragAutoScroll {
public:
    // Either bar may be null. `onScrolled` runs after each step, so the drag
    // can follow the content that moved under a still cursor.
    cDragAutoScroll(QScrollBar* horizontal, QScrollBar* vertical, std::function<void()> onScrolled = {});

    // Every mouse move of the drag: the cursor in the area's coordinates.
    void Follow(const QPoint& cursor, const QSize& area);
    // The button was released.
    void End() { m_Tick.Stop(); }
    bool Scrolling() const { return m_Tick.Active(); }

private:
    void Step();

    QPointer<QScrollBar> m_Horizontal;
    QPointer<QScrollBar> m_Vertical;
    std::function<void()> m_OnScrolled;
    ctl::cAutoScroll m_Rule;
    QPoint m_Cursor;
    QSize m_Area;
    cTickSubscription m_Tick;
};

}  // namespace ui
