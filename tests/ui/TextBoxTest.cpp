#include <QClipboard>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "TypeText.h"
#include "UiTest.h"
#include "platform/Installed.h"
#include "platform/Shell.h"
#include "text/Sjis.h"
#include "ui/controls/TextBox.h"

// Text boxes driven through the keyboard, the clipboard and the input
// method: what they keep is what the core's text field keeps.
class TextBoxTest : public QObject {
    Q_OBJECT

    platform::cHeadlessShell m_Shell;
    platform::cInstalled<platform::cShell> m_InstalledShell{m_Shell};

    // A window holding the box, active, the box focused.
    template <class Box>
    struct cWindow {
        QWidget window;
        Box* box = new Box;
        explicit cWindow(const ctl::cTextLimits& limits, std::string_view stored = {}) {
            (new QVBoxLayout(&window))->addWidget(box);
            box->SetLimits(limits);
            box->Open(stored);
            window.show();
            QApplication::setActiveWindow(&window);
            box->setFocus();
        }
    };

    static void Commit(QWidget* box, const QString& text) {
        QInputMethodEvent composing(text, {});
        QApplication::sendEvent(box, &composing);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
    }

private slots:
    void init() { m_Shell = {}; }

    void InputMethodCommitReachesTheField() {
        cWindow<ui::cTextLine> line(ctl::cTextLimits::SingleLine(12, true));
        QSignalSpy edited(line.box, &ui::cTextLine::edited);
        QInputMethodEvent composing(QStringLiteral("にほんご"), {});
        QApplication::sendEvent(line.box, &composing);
        QCOMPARE(line.box->Stored(), std::string());  // a composition is not text yet
        Commit(line.box, QStringLiteral("日本語"));
        QCOMPARE(line.box->text(), QStringLiteral("日本語"));
        QCOMPARE(line.box->Stored(), text::Sjis("日本語"));
        QCOMPARE(edited.count(), 1);

        cWindow<ui::cTextArea> area(ctl::cTextLimits::MultiLine(true, 39, 29));
        QTest::keyClicks(area.box, QStringLiteral("ab"));
        QTest::keyClick(area.box, Qt::Key_Return);
        Commit(area.box, QStringLiteral("漢字"));
        QCOMPARE(area.box->Stored(), text::Sjis("ab\r\n漢字"));
    }

    void CharactersTheFilesCannotHoldAreRefused() {
        cWindow<ui::cTextLine> line(ctl::cTextLimits::SingleLine(20, true), text::Sjis("名前"));
        QSignalSpy refused(line.box, &ui::cTextLine::refused);
        line.box->end(false);
        uitest::TypeText(line.box, QStringLiteral("a한b"));  // Hangul has no Shift-JIS code
        Commit(line.box, QStringLiteral("😀"));
        QCOMPARE(line.box->text(), QStringLiteral("名前ab"));
        QCOMPARE(line.box->Stored(), text::Sjis("名前ab"));
        QCOMPARE(refused.count(), 2);
        QVERIFY(refused.first().first().toString().contains(QStringLiteral("U+D55C")));
        QCOMPARE(m_Shell.m_Beeps, 2);
    }

    void LengthAndLineLimitsHold() {
        // Twelve characters, double-byte ones included; a thirteenth is refused,
        // and so is a paste that does not fit.
        cWindow<ui::cTextLine> name(ctl::cTextLimits::SingleLine(12, true));
        uitest::TypeText(name.box, QStringLiteral("あいうえおかきくけこさし"));
        uitest::TypeText(name.box, QStringLiteral("す"));
        QCOMPARE(name.box->text(), QStringLiteral("あいうえおかきくけこさし"));
        name.box->setSelection(0, 2);
        QApplication::clipboard()->setText(QStringLiteral("01234567890123456789"));
        QTest::keyClick(name.box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name.box->text(), QStringLiteral("あいうえおかきくけこさし"));

        // A message box of 39 characters a line and 29 lines: the 40th character
        // moves to the next line; Backspace does not join a full line; an Enter
        // on the last line is undone.
        cWindow<ui::cTextArea> message(ctl::cTextLimits::MultiLine(true, 39, 29));
        const QString full(39, QChar(0x3042));  // あ
        uitest::TypeText(message.box, full + QStringLiteral("x"));
        QCOMPARE(message.box->toPlainText(), full + QStringLiteral("\nx"));
        QCOMPARE(message.box->Stored(), text::Sjis((full + QStringLiteral("\r\nx")).toStdString()));
        for (int line = 2; line < 29; ++line) QTest::keyClick(message.box, Qt::Key_Return);
        QCOMPARE(message.box->blockCount(), 29);
        QTest::keyClick(message.box, Qt::Key_Return);
        QCOMPARE(message.box->blockCount(), 29);
        QCOMPARE(ctl::TextLines(message.box->Stored()), 29);

        // Backspace at the start of a line whose line above holds 38 characters
        // (and the break in front of it, one more) is refused; above a shorter
        // line it joins the two.
        const QString lines = QStringLiteral("a\n") + QString(38, QChar(0x3042)) + QStringLiteral("\nxy");
        cWindow<ui::cTextArea> joined(ctl::cTextLimits::MultiLine(true, 39, 29),
                                      text::Sjis(QString(lines).replace("\n", "\r\n").toStdString()));
        QTextCursor cursor = joined.box->textCursor();
        cursor.setPosition(41);  // in front of the x
        joined.box->setTextCursor(cursor);
        QTest::keyClick(joined.box, Qt::Key_Backspace);
        QCOMPARE(joined.box->toPlainText(), lines);
        QCOMPARE(joined.box->textCursor().position(), 41);
        cursor.setPosition(2);
        joined.box->setTextCursor(cursor);
        QTest::keyClick(joined.box, Qt::Key_Backspace);
        QVERIFY(joined.box->toPlainText().startsWith(QStringLiteral("a") + QString(38, QChar(0x3042)) + "\n"));
    }
};
QV_UI_TEST(TextBoxTest)

#include "TextBoxTest.moc"
