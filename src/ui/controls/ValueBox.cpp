#include "ui/controls/ValueBox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOption>
#include <algorithm>

namespace ui {
namespace {

// Text the keyboard or the input method delivers, as opposed to control keys
// (Backspace, Ctrl+V, the arrows), which reach the box unchanged.
bool IsTypedText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty() || (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

}  // namespace

cValueBox::cValueBox(QWidget* parent) : QAbstractSpinBox(parent) {
    setAttribute(Qt::WA_InputMethodEnabled);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // Only the user's edits are settled: the box's own rewrites come back as textChanged alone.
    connect(lineEdit(), &QLineEdit::textEdited, this, &cValueBox::TakeEditedText);
    Show(ctl::ShowValue(m_Range, 0), false);
}

QSize cValueBox::sizeHint() const {
    ensurePolished();
    int width = fontMetrics().horizontalAdvance(QStringLiteral("000"));
    for (double limit : {m_Range.min, m_Range.max}) {
        width =
            std::max(width, fontMetrics().horizontalAdvance(QString::fromStdString(ctl::FormatValue(m_Range, limit))));
    }
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize text(width + 4, lineEdit()->sizeHint().height());  // and the blinking cursor
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, this);
}

void cValueBox::SetRange(const ctl::cValueRange& valueRange) {
    m_Range = valueRange;
    updateGeometry();
    Show(ctl::ShowValue(m_Range, ctl::ValueToApply(m_Range, m_Box)), false);
}

void cValueBox::ShowValue(double value) { Show(ctl::ShowValue(m_Range, value), false); }

void cValueBox::ShowBox(const ctl::cValueText& box) { Show(box, false); }

void cValueBox::stepBy(int steps) {
    Show(ctl::SpinValueText(m_Range, m_Box, steps), true);
    selectAll();
}

void cValueBox::keyPressEvent(QKeyEvent* event) {
    if (!IsTypedText(*event)) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    // Full-width digits become ASCII; letters and other signs never enter the box.
    const std::string typed = ctl::TypedValueChars(event->text().toStdString());
    if (!typed.empty()) {
        lineEdit()->insert(QString::fromStdString(typed));
        TakeEditedText();
    }
    event->accept();
}

bool cValueBox::event(QEvent* event) {
    // The spin box hands the input method's events to its line edit itself.
    if (event->type() == QEvent::InputMethod) {
        TakeComposition(static_cast<QInputMethodEvent*>(event));
        return true;
    }
    return QAbstractSpinBox::event(event);
}

void cValueBox::TakeComposition(QInputMethodEvent* event) {
    // The composition is not shown; its result enters as typed characters.
    const std::string typed = ctl::TypedValueChars(event->commitString().toStdString());
    if (!typed.empty()) {
        lineEdit()->insert(QString::fromStdString(typed));
        TakeEditedText();
    }
    event->accept();
}

void cValueBox::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    TakeEditedText();
    Show(ctl::LeaveValueText(m_Range, m_Box), true);
}

void cValueBox::TakeEditedText() {
    const QString text = lineEdit()->text();
    if (text.toStdString() == m_Box.text) return;
    Show(ctl::EditValueText(m_Range, text.toStdString()), true);
}

void cValueBox::Show(const ctl::cValueText& box, bool edited) {
    const bool changed = box != m_Box;
    m_Box = box;
    const QString text = QString::fromStdString(box.text);
    if (lineEdit()->text() != text) {
        // The caret stays where the user left it, as far as the new text reaches.
        const int caret = lineEdit()->cursorPosition();
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
    }
    if (edited && changed) emit this->edited();
}

}  // namespace ui
