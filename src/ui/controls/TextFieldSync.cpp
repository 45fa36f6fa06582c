/*
 * Turns a widget's finished change into one edit of the core's text field. Take compares the new
 * text with the last accepted one, hands the core the replaced range and the new piece, and keeps
 * the state it returns. When the core's text differs from the widget's, the outcome asks for a
 * rewrite, which the caller must carry out because m_Shown already holds the new text.
 */
#include "ui/controls/TextFieldSync.h"

#include <algorithm>

#include "ui/platform/SjisText.h"

namespace ui {
namespace {

QString ShownText(const std::string& sjis) {
    QString shown = FromSjis(sjis);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

int CharAt(const std::string& sjis, std::size_t offset) {
    return static_cast<int>(ctl::CharsBeforeOffset(sjis, offset));
}

}  // namespace

QString cTextFieldSync::Open(std::string_view stored) {
    m_Accepted = ctl::OpenTextField(m_Limits, stored);
    m_Shown = ShownText(m_Accepted.text);
    return m_Shown;
}

cTextFieldSync::cOutcome cTextFieldSync::Take(const QString& now, int caret, bool backspace) {
    if (now == m_Shown) return {};
    // The changed run, anchored at the caret: the widget replaced
    // m_Shown[start, oldEnd) by now[start, newEnd).
    const int oldSize = static_cast<int>(m_Shown.size());
    const int newSize = static_cast<int>(now.size());
    caret = std::clamp(caret, 0, newSize);
    int start = 0;
    while (start < std::min({oldSize, newSize, caret}) && m_Shown[start] == now[start]) ++start;
    // Stopping both scans at the caret settles repeated characters: "aa" becoming "aaa" with the
    // caret at 1 gives start 1 and tail 1, an insertion at 1 and not at the end.
    int tail = 0;
    while (tail < std::min(oldSize, newSize) - start && tail < newSize - caret &&
           m_Shown[oldSize - 1 - tail] == now[newSize - 1 - tail]) {
        ++tail;
    }
    const QString piece = now.mid(start, newSize - tail - start);

    ctl::cTextState before = m_Accepted;
    before.selStart = ctl::OffsetOfChars(m_Accepted.text, static_cast<std::size_t>(start));
    before.selEnd = ctl::OffsetOfChars(m_Accepted.text, static_cast<std::size_t>(oldSize - tail));
    ctl::cTextInput input;
    if (piece.isEmpty() && backspace) {
        input.key = ctl::eTextKey::kBackspace;
    } else {
        // A deletion without Backspace arrives as empty text over the removed range.
        input.utf8 = piece.toStdString();
    }
    const ctl::cTextEdit edit = ctl::EditTextField(m_Limits, before, input);

    cOutcome out;
    out.refusal = FromSjis(edit.refusal);
    out.bChanged = edit.state.text != m_Accepted.text;
    const QString shown = ShownText(edit.state.text);
    m_Accepted = edit.state;
    m_Shown = shown;
    // Texts agree, so the widget keeps its own caret and undo history.
    if (shown == now) return out;
    // Refused or reshaped: the widget shows the core's text again.
    out.bRewrite = true;
    out.text = shown;
    out.selStart = CharAt(edit.state.text, edit.state.selStart);
    out.selEnd = CharAt(edit.state.text, edit.state.selEnd);
    if (!out.bChanged && backspace) out.selStart = out.selEnd;  // the caret stays behind the kept break
    return out;
}

}  // namespace ui
