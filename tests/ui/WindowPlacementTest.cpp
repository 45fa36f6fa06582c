/*
 * Restores a window from a stored rectangle that lies off the screen, then stores the window again
 * and compares. The rectangle is held as x, y, width and height, and expected positions are worked
 * out from the primary screen's available area, so the test does not depend on its size.
 */
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "UiTest.h"
#include "settings/EditConfig.h"
#include "ui/framework/WindowPlacement.h"

class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void RestoresInsideTheScreenAndStoresWhatItShows() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        window.setGeometry(40, 30, 200, 100);
        cEdWindowPlacement placement;
        // Too far right and too far up, so both axes have to be corrected.
        placement.m_Rect[0] = screen.right() + 500;
        placement.m_Rect[1] = -300;
        placement.m_Rect[2] = 300;
        placement.m_Rect[3] = 150;
        QVERIFY2(!ui::RestorePlacement(window, placement), "nothing stored yet");
        QCOMPARE(window.pos(), QPoint(40, 30));

        // Without this mark the same rectangle was ignored and the window stayed where it was.
        placement.m_Placed = 1;
        QVERIFY(ui::RestorePlacement(window, placement));
        QCOMPARE(window.size(), QSize(300, 150));
        QVERIFY(screen.contains(QRect(window.pos(), window.size())));
        // QRect::right() is the last column inside, hence the + 1: on a screen from 0 to 799 the
        // window starts at 800 - 300 = 500.
        QCOMPARE(window.x(), screen.right() + 1 - 300);
        QCOMPARE(window.y(), screen.top());

        cEdWindowPlacement stored;
        ui::StorePlacement(window, stored);
        QCOMPARE(stored.m_Placed, 1u);
        QCOMPARE(stored.m_Rect[0], window.x());
        QCOMPARE(stored.m_Rect[2], 300);
        QCOMPARE(stored.m_Shown, 0u);
        window.show();
        ui::StorePlacement(window, stored);
        QCOMPARE(stored.m_Shown, 1u);
    }
};
QV_UI_TEST(WindowPlacementTest)

#include "WindowPlacementTest.moc"
