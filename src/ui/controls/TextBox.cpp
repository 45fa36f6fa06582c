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

// What differs between the two Qt boxes.
QString BoxText(const QLineEdit& box) { return box.text(); }
QString BoxText(const QPlainTextEdit& box) { return box.toPlainText(); }

int Caret(const QLineEdit& box) { return box.cursorPosition(); }
int Caret(const QPlainTextEdit& box) { return box.textCursor().position(); }

void ShowText(QLineEdit& box, const QString& text) { box.setText(text); }
void ShowText(QPlainTextEdit& box, const QString& text) { box.setPlainText(text); }

void ShowSelection(QLineEdit& box, int start, int end) {
    box.setSelection(start, end - start);
    if (start == end) box.setCursorPosition(end);
}
void ShowSelection(QPlainTextEdit& box, int start, int end) {
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    box.ensureCursorVisible();
}

}  // namespace

template <class Self, class W>
void cTextBox<Self, W>::Open(std::string_view stored) {
    m_bRewriting = true;
    ShowText(*this, m_Sync.Open(stored));
    m_bRewriting = false;
}

template <class Self, class W>
void cTextBox<Self, W>::keyPressEvent(QKeyEvent* event) {
    m_bBackspace = event->key() == Qt::Key_Backspace;
    W::keyPressEvent(event);
    m_bBackspace = false;
}

template <class Self, class W>
void cTextBox<Self, W>::TakeEdit() {
    if (m_bRewriting) return;
    const cTextFieldSync::cOutcome out = m_Sync.Take(BoxText(*this), Caret(*this), m_bBackspace);
    if (out.bRewrite) {
        m_bRewriting = true;
        ShowText(*this, out.text);
        ShowSelection(*this, out.selStart, out.selEnd);
        m_bRewriting = false;
    }
    Self& self = static_cast<Self&>(*this);
    if (!out.refusal.isEmpty()) {
        emit self.refused(out.refusal);
        TellRefusal(this, out.refusal);
    }
    if (out.bChanged) emit self.edited();
}

template class cTextBox<cTextLine, QLineEdit>;
template class cTextBox<cTextArea, QPlainTextEdit>;

cTextLine::cTextLine(QWidget* parent) : cTextBox(parent) {
    // textEdited comes for the user's changes only, never for setText.
    connect(this, &QLineEdit::textEdited, this, [this] { TakeEdit(); });
}

cTextArea::cTextArea(QWidget* parent) : cTextBox(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);  // the lines are the stored lines
    connect(this, &QPlainTextEdit::textChanged, this, [this] { TakeEdit(); });
}

void cTextArea::keyPressEvent(QKeyEvent* event) {
    // Shift+Enter would make a line separator the files cannot hold: a break is a break.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() != Qt::NoModifier) {
        QKeyEvent plain(event->type(), event->key(), Qt::NoModifier, event->text());
        cTextBox::keyPressEvent(&plain);
        return;
    }
    cTextBox::keyPressEvent(event);
}

}  // namespace ui
