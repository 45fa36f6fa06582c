/*
 * Answers dialogs without a screen or a person: each request is recorded, then takes the next
 * answer from the front of a queue. Shell() gives the installed service or else one shared
 * headless shell, whose records and queues therefore last from call to call.
 */
#include "platform/Shell.h"

#include <fstream>
#include <sstream>

#include "platform/Installed.h"

namespace platform {
namespace {

cHeadlessShell& DefaultShell() {
    static cHeadlessShell shell;
    return shell;
}

}  // namespace

eAnswer cHeadlessShell::ShowMessage(WindowRef owner, const std::string& text, const std::string& caption,
                                    eButtons buttons) {
    m_Shown.push_back(cShownMessage{owner, text, caption, buttons});
    if (!m_Answers.empty()) {
        eAnswer answer = m_Answers.front();
        m_Answers.pop_front();
        return answer;
    }
    // With no answer queued, the reply is the one that declines: No, or Cancel where it is
    // offered. A plain message can only be acknowledged.
    switch (buttons) {
        case eButtons::kOk:
            return eAnswer::kOk;
        case eButtons::kYesNo:
            return eAnswer::kNo;
        case eButtons::kYesNoCancel:
            return eAnswer::kCancel;
    }
    return eAnswer::kOk;
}

std::optional<std::string> cHeadlessShell::OpenFileDialog(const cFileDialog& request) {
    m_FileDialogs.push_back(request);
    if (m_FileAnswers.empty()) return std::nullopt;
    // Copied out before pop_front destroys it. A queued nullopt plays a cancelled dialog and,
    // unlike an empty queue, is used up.
    std::optional<std::string> answer = m_FileAnswers.front();
    m_FileAnswers.pop_front();
    return answer;
}

std::optional<std::string> cHeadlessShell::SaveFileDialog(const cFileDialog& request) {
    // Open, save and folder dialogs draw on one queue, so answers must be queued in the order the
    // dialogs appear, whatever their kind.
    return OpenFileDialog(request);
}

std::vector<std::string> cHeadlessShell::OpenFilesDialog(const cFileDialog& request) {
    // Recorded in the same list as the other file dialogs, although the answers come from a queue
    // of their own.
    m_FileDialogs.push_back(request);
    if (m_FileListAnswers.empty()) return {};
    std::vector<std::string> answer = std::move(m_FileListAnswers.front());
    m_FileListAnswers.pop_front();
    return answer;
}

std::optional<std::string> cHeadlessShell::FolderDialog(const cFileDialog& request) { return OpenFileDialog(request); }

void cHeadlessShell::ShowProgress(const std::string& text, const std::string& caption) {
    m_Progress.emplace_back(text, caption);
    m_ProgressOpen = true;
}

void cHeadlessShell::CloseProgress() { m_ProgressOpen = false; }

std::uint64_t SystemFreeMemory() {
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        std::istringstream fields(line);
        std::string key;
        std::uint64_t kilobytes = 0;
        // The key is read up to the blank and so keeps its colon. "MemAvailable: 2048 kB" gives
        // 2048 * 1024 = 2097152 bytes.
        if (fields >> key >> kilobytes && key == "MemAvailable:") return kilobytes * 1024;
    }
    // 0 stands for a figure that could not be read, as when the file does not open.
    return 0;
}

cShell& Shell() {
    cShell* installed = cInstalled<cShell>::Current();
    return installed ? *installed : DefaultShell();
}

}  // namespace platform
