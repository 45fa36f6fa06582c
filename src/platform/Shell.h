#pragma once
// What the core asks of the windowing side: message boxes, file dialogs, the
// progress window, the clock, free memory and the main frame.
// The Qt editor installs its own implementation; tests and the command-line
// tool use cHeadlessShell, which answers from a queue and records every box.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using WindowRef = void*;  // an owner window; null for none

enum class eButtons { kOk, kYesNo, kYesNoCancel };
enum class eAnswer { kOk, kYes, kNo, kCancel };

// A file dialog's request. Title and filter text are Shift-JIS; the folder,
// the suggested name and the answer are native paths (UTF-8, '/').
struct cFileDialog {
    WindowRef owner = nullptr;
    std::string title;
    std::string folder;
    std::string filterText;        // "StageFile ( *.stg4_* )"
    std::string filterPattern;     // "*.stg4_*"
    std::string defaultExtension;  // appended by a save dialog when the name has none
    std::string suggestedName;
};

class cShell {
public:
    virtual ~cShell() = default;
    // Texts are Shift-JIS, as everywhere in the core.
    virtual eAnswer ShowMessage(WindowRef owner, const std::string& text, const std::string& caption,
                                eButtons buttons) = 0;
    virtual WindowRef ActiveWindow() = 0;
    // Asks the main frame to close (the orderly end after an unrecoverable error).
    virtual void PostCloseMainFrame() = 0;

    // The chosen file; nothing when the user cancelled. A save dialog has
    // already asked before overwriting.
    virtual std::optional<std::string> OpenFileDialog(const cFileDialog& request) = 0;
    virtual std::optional<std::string> SaveFileDialog(const cFileDialog& request) = 0;
    // Several existing files at once; empty when the user cancelled.
    virtual std::vector<std::string> OpenFilesDialog(const cFileDialog& request) = 0;
    // A folder (title, folder and owner of the request count); nothing when cancelled.
    virtual std::optional<std::string> FolderDialog(const cFileDialog& request) = 0;

    // The modal progress window with the wait cursor; one at a time.
    virtual void ShowProgress(const std::string& text, const std::string& caption) = 0;
    virtual void CloseProgress() = 0;

    virtual void Beep() = 0;
    // Milliseconds of a steady clock.
    virtual std::uint64_t TickMs() = 0;
    // Available physical memory in bytes.
    virtual std::uint64_t FreePhysicalMemory() = 0;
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
    std::optional<std::string> OpenFileDialog(const cFileDialog& request) override;
    std::optional<std::string> SaveFileDialog(const cFileDialog& request) override;
    std::vector<std::string> OpenFilesDialog(const cFileDialog& request) override;
    std::optional<std::string> FolderDialog(const cFileDialog& request) override;
    void ShowProgress(const std::string& text, const std::string& caption) override;
    void CloseProgress() override;
    void Beep() override { ++m_Beeps; }
    std::uint64_t TickMs() override { return m_TickMs; }
    std::uint64_t FreePhysicalMemory() override { return m_FreeMemory; }

    // Answers given to the next questions, in order. An unanswered question is
    // declined (No, or Cancel where offered), so nothing runs without consent.
    std::deque<eAnswer> m_Answers;
    std::vector<cShownMessage> m_Shown;
    int m_CloseRequests = 0;

    // Answers to the next file and folder dialogs, in order; an unanswered
    // one is cancelled. Dialogs choosing several files take theirs from
    // m_FileListAnswers.
    std::deque<std::optional<std::string>> m_FileAnswers;
    std::deque<std::vector<std::string>> m_FileListAnswers;
    std::vector<cFileDialog> m_FileDialogs;

    // Every progress window shown (text, caption) and whether one is open now.
    std::vector<std::pair<std::string, std::string>> m_Progress;
    bool m_ProgressOpen = false;

    int m_Beeps = 0;
    std::uint64_t m_TickMs = 0;
    std::uint64_t m_FreeMemory = 16ull << 30;
};

// The free physical memory the system reports now (MemAvailable); for the
// platform implementations.
std::uint64_t SystemFreeMemory();

// The shell in use: the one installed with cInstalled<cShell>, else a
// headless one.
cShell& Shell();

// The progress window for the life of a scope.
class cProgressScope {
public:
    cProgressScope(const std::string& text, const std::string& caption) { Shell().ShowProgress(text, caption); }
    ~cProgressScope() { Shell().CloseProgress(); }
    cProgressScope(const cProgressScope&) = delete;
    cProgressScope& operator=(const cProgressScope&) = delete;
};

}  // namespace platform
