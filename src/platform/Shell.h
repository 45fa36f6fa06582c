#pragma once
// What the core asks of the windowing side: message boxes and the main frame.
// The Qt editor installs its own implementation; tests and the command-line
// tool use cHeadlessShell, which answers from a queue and records every box.
#include <deque>
#include <string>
#include <vector>

namespace platform {

using WindowRef = void*;  // an owner window; null for none

enum class eButtons { kOk, kYesNo, kYesNoCancel };
enum class eAnswer { kOk, kYes, kNo, kCancel };

class cShell {
public:
    virtual ~cShell() = default;
    // Texts are Shift-JIS, as everywhere in the core.
    virtual eAnswer ShowMessage(WindowRef owner, const std::string& text, const std::string& caption,
                                eButtons buttons) = 0;
    virtual WindowRef ActiveWindow() = 0;
    // Asks the main frame to close (the orderly end after an unrecoverable error).
    virtual void PostCloseMainFrame() = 0;
};

struct cShownMessage {
    WindowRef owner;
    std::string text;
    std::string caption;
    eButtons buttons;
};

class cHeadlessShell : public cShell {
public:
    eAnswer ShowMessage(WindowRef owner, const std::string& text, const std::string& caption,
                        eButtons buttons) override;
    WindowRef ActiveWindow() override { return nullptr; }
    void PostCloseMainFrame() override { ++m_CloseRequests; }

    // Answers given to the next questions, in order. An unanswered question is
    // declined (No, or Cancel where offered), so nothing runs without consent.
    std::deque<eAnswer> m_Answers;
    std::vector<cShownMessage> m_Shown;
    int m_CloseRequests = 0;
};

// The shell in use; a headless one until another is installed.
cShell& Shell();
void SetShell(cShell* shell);  // null restores the headless default

}  // namespace platform
