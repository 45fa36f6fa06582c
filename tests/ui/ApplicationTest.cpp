#include <QApplication>
#include <QFontInfo>
#include <QtTest>

#include "UiTest.h"

// The Japanese font must really be there: without it every label would show
// missing-glyph boxes.
class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void JapaneseFontIsInstalled() {
        const QFontInfo info(QApplication::font());
        QVERIFY2(info.family().contains(QStringLiteral("Noto Sans CJK")), qPrintable(info.family()));
        QVERIFY(QFontMetrics(QApplication::font()).inFont(QChar(0x65e2)));  // 既
    }
};
QV_UI_TEST(ApplicationTest)

#include "ApplicationTest.moc"
