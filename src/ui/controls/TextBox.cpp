#include "ui/controls/TextBox.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QToolTip>

#include "platform/Shell.h"

namespace ui {
namespace {

// A refused character: a beep and the reason beside the box, without a
// modal box in the middle of typing.
void TellRefusal(QWidget* box, const QString& why) {
    platform::Shell().Beep();
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), why, box);
}

}  // namespace

cTextLine::cTextLine(QWidget* parent) : QLineEdit(parent) {
    // textEdited comes for the user's changes only, never for setText.
    connect(this, &QLineEdit::textEdited, this, &cTextLine::TakeEdit);
}

void cTextLine::Open(std::string_view stored) { setText(m_Sync.Open(stored)); }

void cTextLine::keyPressEvent(QKeyEvent* event) {
    m_bBackspace = event->key() == Qt::Key_Backspace;
    QLineEdit::keyPressEvent(event);
    m_bBackspace = false;
}

void cTextLine::TakeEdit() {
    const cTextFieldSync::cOutcome out = m_Sync.Take(text(), cursorPosition(), m_bBackspace);
    if (out.bRewrite) {
        setText(out.text);
        setSelection(out.selStart, out.selEnd - out.selStart);
        if (out.selStart == out.selEnd) setCursorPosition(out.selEnd);
    }
    if (!out.refusal.isEmpty()) {
        emit refused(out.refusal);
        TellRefusal(this, out.refusal);
    }
    if (out.bChanged) emit edited();
}

cTextArea::cTextArea(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);  // the lines are the stored lines
    connect(this, &QPlainTextEdit::textChanged, this, &cTextArea::TakeEdit);
}

void cTextArea::Open(std::string_view stored) {
    m_bRewriting = true;
    setPlainText(m_Sync.Open(stored));
    m_bRewriting = false;
}

void cTextArea::keyPressEvent(QKeyEvent* event) {
    // Shift+Enter would make a line separator the files cannot hold: a break is a break.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() != Qt::NoModifier) {
        QKeyEvent plain(event->type(), event->key(), Qt::NoModifier, event->text());
        QPlainTextEdit::keyPressEvent(&plain);
        return;
    }
    m_bBackspace = event->key() == Qt::Key_Backspace;
    QPlainTextEdit::keyPressEvent(event);
    m_bBackspace = false;
}

void cTextArea::TakeEdit() {
    if (m_bRewriting) return;
    const cTextFieldSync::cOutcome out = m_Sync.Take(toPlainText(), textCursor().position(), m_bBackspace);
    if (out.bRewrite) {
        m_bRewriting = true;
        setPlainText(out.text);
        QTextCursor cursor = textCursor();
        cursor.setPosition(out.selStart);
        cursor.setPosition(out.selEnd, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
        ensureCursorVisible();
        m_bRewriting = false;
    }
    if (!out.refusal.isEmpty()) {
        emit refused(out.refusal);
        TellRefusal(this, out.refusal);
    }
    if (out.bChanged) emit edited();
}

}  // namespace ui
