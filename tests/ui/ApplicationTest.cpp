#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>
#include <memory>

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

    // Qt's own menus speak Japanese too: the standard menu of a text field.
    void TextFieldMenuIsJapanese() {
        QLineEdit field;
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList words;
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) words << action->text().section(QLatin1Char('\t'), 0, 0);
        QCOMPARE(words.first(), QStringLiteral("元に戻す(&U)"));
        QVERIFY2(words.contains(QStringLiteral("貼り付け(&P)")), qPrintable(words.join(QLatin1Char('|'))));
    }
};
QV_UI_TEST(ApplicationTest)

#include "ApplicationTest.moc"
