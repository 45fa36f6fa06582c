/*
 * Drives a number box in a real window and compares two things that may differ while the user
 * types: the text it shows and the value it applies. Each key settles the value at once, but text
 * that is merely unfinished or finer than the step stays until the focus leaves. The steps by
 * arrow and wheel, and the text an input method commits, are checked against the same range.
 */
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "UiTest.h"
#include "ui/controls/ValueBox.h"

// The number box driven through the keyboard, the input method, focus and
// the arrows: what it shows is what the core's value rules say.
class ValueBoxTest : public QObject {
    Q_OBJECT

    struct cWindow {
        QWidget window;
        ui::cValueBox* box = new ui::cValueBox;
        // Somewhere for the focus to go, so that a test can make the number box lose it.
        QLineEdit* other = new QLineEdit;

        explicit cWindow(const ctl::cValueRange& range, double value) {
            auto* layout = new QVBoxLayout(&window);
            layout->addWidget(box);
            layout->addWidget(other);
            box->SetRange(range);
            box->ShowValue(value);
            window.show();
            // Focus changes reach the widgets only in the active window, and the tests that leave
            // the box depend on them.
            QApplication::setActiveWindow(&window);
            box->setFocus();
        }
        // The text is read from the line edit inside the box, because Value() may already be
        // rounded or limited when the text is not.
        QString Text() const { return box->findChild<QLineEdit*>()->text(); }
        void Clear() {
            // The box starts out showing a value, so it is emptied first; otherwise the typed keys
            // would be added to the old digits.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Backspace);
        }
    };

private slots:
    void TypingIsSettledAfterEveryKey() {
        struct cCase {
            ctl::cValueRange range;
            const char* keys;
            const char* shown;
            double applied;
        };
        const cCase cases[] = {
            {ctl::RangeFor<int16_t>(0, 99), "150", "99", 99},          // beyond the range: the limit at once
            {ctl::RangeFor<int32_t>(-10, 10), "-", "-", 0},            // a lone minus stays as typed
            {ctl::RangeFor<int32_t>(-10, 10), "-5", "-5", -5},         //
            {ctl::RangeFor<int32_t>(0, 999), "1a+2 b", "12", 12},      // letters and signs never enter
            {ctl::RangeFor<double>(-5, 5, 0.1), "0.26", "0.26", 0.3},  // a fraction stays as typed
        };
        // Each case gets a window of its own, so no text or value carries over from the one
        // before.
        for (const cCase& c : cases) {
            cWindow w(c.range, 0);
            w.Clear();
            QTest::keyClicks(w.box, QString::fromLatin1(c.keys));
            QCOMPARE(w.Text(), QString::fromLatin1(c.shown));
            QCOMPARE(w.box->Value(), c.applied);
        }
    }

    void LeavingTheBoxNormalisesIt() {
        cWindow fraction(ctl::RangeFor<double>(-5, 5, 0.1), 0);
        fraction.Clear();
        QTest::keyClicks(fraction.box, QStringLiteral("0.26"));
        // Typing left 0.26 on show with 0.3 applied; losing the focus rewrites the text to the
        // applied value, rounded to the step of 0.1.
        fraction.other->setFocus();
        QCOMPARE(fraction.Text(), QStringLiteral("0.3"));

        cWindow positive(ctl::RangeFor<int32_t>(3, 10), 7);
        positive.Clear();
        positive.other->setFocus();
        QCOMPARE(positive.Text(), QStringLiteral("3"));  // an empty box: the minimum, when it is positive

        // This range reaches below zero, so an emptied box settles on 0 and not on the minimum of
        // -10.
        cWindow negative(ctl::RangeFor<int32_t>(-10, 10), 7);
        negative.Clear();
        negative.other->setFocus();
        QCOMPARE(negative.Text(), QStringLiteral("0"));
    }

    void ArrowsAndWheelStepInsideTheRange() {
        cWindow w(ctl::RangeFor<int32_t>(0, 100, 5), 98);
        QSignalSpy edited(w.box, &ui::cValueBox::edited);
        QTest::keyClick(w.box, Qt::Key_Up);
        QCOMPARE(w.Text(), QStringLiteral("100"));  // not 103
        QTest::keyClick(w.box, Qt::Key_Down);
        QCOMPARE(w.Text(), QStringLiteral("95"));
        // An angle delta of 120 is one wheel notch upwards: 95 + 5 gives 100.
        QWheelEvent wheel(QPointF(5, 5), w.box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.box, &wheel);
        QCOMPARE(w.Text(), QStringLiteral("100"));
        // One signal for each of the three steps, the shortened one from 98 to 100 included.
        QCOMPARE(edited.count(), 3);
    }

    void InputMethodDigitsEnterAsAscii() {
        cWindow w(ctl::RangeFor<int32_t>(0, 999), 0);
        w.Clear();
        QInputMethodEvent composing(QStringLiteral("１２"), {});
        QApplication::sendEvent(w.box, &composing);
        QCOMPARE(w.Text(), QString());
        QInputMethodEvent commit;
        // The two full-width digits turn into ASCII "12", while the kana after them is dropped
        // without spoiling the rest of the commit.
        commit.setCommitString(QStringLiteral("１２あ"));
        QApplication::sendEvent(w.box, &commit);
        QCOMPARE(w.Text(), QStringLiteral("12"));
        QCOMPARE(w.box->Value(), 12.0);
    }
};
QV_UI_TEST(ValueBoxTest)

#include "ValueBoxTest.moc"
