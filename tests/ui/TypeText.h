#pragma once
// Typing any text, one key per character, as a keyboard layout that has the
// characters would (QTest::keyClicks takes Latin-1 only).
#include <QtTest>

namespace uitest {

inline void TypeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace uitest
