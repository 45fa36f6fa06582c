/*
 * Checks that one shared tick timer runs while somebody is subscribed, and that a drag held beyond
 * the edge of an area keeps moving its scroll bar. The waits use QTRY_VERIFY, which keeps the
 * event loop turning so that ticks can arrive. Both tests look at the same ticker instance, so a
 * subscription left active by one would show in the other's checks.
 */
#include <QScrollBar>
#include <QtTest>

#include "UiTest.h"
#include "ui/framework/DragAutoScroll.h"
#include "ui/framework/Ticker.h"

class TickerTest : public QObject {
    Q_OBJECT
private slots:
    void RunsOnlyWhileSomebodySubscribes() {
        ui::cTicker& ticker = ui::cTicker::Instance();
        QVERIFY(!ticker.Running());
        int first = 0, second = 0;
        ui::cTickSubscription preview;
        preview.Start([&] { ++first; });
        {
            ui::cTickSubscription drag;
            drag.Start([&] { ++second; });
            QTRY_VERIFY(first >= 2 && second >= 2);
            // The drag subscription is still active here, so the timer has to go on; the end of
            // the block destroys it as the last one.
            preview.Stop();
            QVERIFY(ticker.Running());
        }
        QVERIFY2(!ticker.Running(), "the last subscriber leaving stops the timer");

        // A subscriber may end itself from its own tick.
        ui::cTickSubscription once;
        once.Start([&] { once.Stop(); });
        QTRY_VERIFY(!once.Active());
        QVERIFY(!ticker.Running());
    }

    void DragBeyondTheAreaScrollsUntilTheCursorReturns() {
        QScrollBar bar(Qt::Horizontal);
        bar.setRange(0, 100);
        bar.setValue(50);
        int scrolled = 0;
        ui::cDragAutoScroll drag(&bar, nullptr, [&] { ++scrolled; });
        const QSize area(200, 100);
        drag.Follow(QPoint(10, 10), area);
        QVERIFY(!drag.Scrolling());
        drag.Follow(QPoint(-40, 10), area);
        QVERIFY(drag.Scrolling());
        QTRY_VERIFY(bar.value() <= 47);
        // The callback runs once per unit moved: with the bar at 47 it has run 3 times.
        QCOMPARE(scrolled, 50 - bar.value());
        drag.Follow(QPoint(250, 10), area);  // still outside, now beyond the right edge
        const int turned = bar.value();
        QTRY_VERIFY(bar.value() > turned);
        // The last pixel inside a 200 by 100 area, so the scrolling ends and its tick subscription
        // with it.
        drag.Follow(QPoint(199, 99), area);
        QVERIFY(!drag.Scrolling());
        QVERIFY(!ui::cTicker::Instance().Running());
    }
};
QV_UI_TEST(TickerTest)

#include "TickerTest.moc"
