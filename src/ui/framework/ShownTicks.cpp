/*
 * Keeps a widget's tick subscription in step with whether the widget can be seen. Show, hide and
 * window-state events of the widget and its window reach one event filter, which calls Follow to
 * start or stop the subscription.
 */
#include "ui/framework/ShownTicks.h"

#include <QEvent>
#include <QWidget>

#include "platform/Shell.h"

namespace ui {

cShownTicks::cShownTicks(QWidget* widget, std::function<void(int)> onTick)
    : QObject(widget), m_Widget(widget), m_OnTick(std::move(onTick)) {
    widget->installEventFilter(this);
}

void cShownTicks::Restart() { m_Clock.Start(platform::Shell().TickMs()); }

bool cShownTicks::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            if (watched == m_Widget && event->type() == QEvent::Show && m_Window != m_Widget->window()) {
                // The window is known once the widget is shown in it.
                if (m_Window) m_Window->removeEventFilter(this);
                m_Window = m_Widget->window();
                if (m_Window != m_Widget) m_Window->installEventFilter(this);
            }
            Follow();
            break;
        default:
            break;
    }
    return false;
}

void cShownTicks::Follow() {
    const bool shown = m_Widget->isVisible() && !(m_Window && m_Window->isMinimized());
    // Events can repeat without a change; going on would restart the clock and lose ticks not yet
    // delivered.
    if (shown == Running()) return;
    if (!shown) {
        m_Subscription.Stop();
        return;
    }
    // Restarting before subscribing keeps the hidden time from arriving as a burst of ticks.
    Restart();
    m_Subscription.Start([this] {
        if (const int ticks = m_Clock.TicksDue(platform::Shell().TickMs())) m_OnTick(ticks);
    });
}

}  // namespace ui
