#pragma once
// What a text widget shows, kept in step with the core's text field: every
// change the widget made by itself (typing, the input method, paste, undo,
// drop) is found by comparing it with the text last accepted, and the core
// decides what stays. Widgets hold text with "\n" breaks; the core holds the
// stored Shift-JIS bytes with "\r\n".
#include <QString>
#include <string>

#include "controls/TextField.h"

namespace ui {

class cTextFieldSync {
public:
    // What the widget must do after a change.
    struct cOutcome {
        bool bRewrite = false;  // show `text` with the selection below
        QString text;
        int selStart = 0;
        int selEnd = 0;
        bool bChanged = false;  // the accepted text changed
        QString refusal;        // a character was refused: tell the user
    };

    void SetLimits(const ctl::cTextLimits& limits) { m_Limits = limits; }
    const ctl::cTextLimits& Limits() const { return m_Limits; }

    // Opens on a stored text; returns the text to show.
    QString Open(std::string_view stored);

    // The widget now shows `now` with the caret at `caret`; `backspace` when the
    // Backspace key made the change.
    cOutcome Take(const QString& now, int caret, bool backspace);

    const ctl::cTextState& State() const { return m_Accepted; }
    const QString& Shown() const { return m_Shown; }

private:
    ctl::cTextLimits m_Limits;
    ctl::cTextState m_Accepted;
    QString m_Shown;
};

}  // namespace ui
