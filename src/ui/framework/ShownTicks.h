#pragma once
// The updates of a widget that animates: the ticker's wake-ups reach it only
// while it is on screen (its tab current, its window not minimised), each
// with the number of 1/60 s ticks that came due on the steady clock since the
// last, so that a late wake-up catches up and the animation keeps its pace.
#include <QObject>
#include <QPointer>
#include <functional>

#include "database/PreviewClock.h"
#include "ui/framework/Ticker.h"

class QWidget;

namespace ui {

class cShownTicks : public QObject {
public:
    cShownTicks(QWidget* widget, std::function<void(int ticks)> onTick);

    bool Running() const { return m_Subscription.Active(); }
    // Counts from now (a new animation starts).
    void Restart();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow();

    QWidget* m_Widget;
    QPointer<QWidget> m_Window;
    std::function<void(int)> m_OnTick;
    cTickSubscription m_Subscription;
    cPreviewClock m_Clock;
};

}  // namespace ui
