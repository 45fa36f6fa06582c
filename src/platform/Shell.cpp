#include "platform/Shell.h"

namespace platform {
namespace {

cHeadlessShell& DefaultShell() {
    static cHeadlessShell shell;
    return shell;
}

cShell* g_pShell = nullptr;

}  // namespace

eAnswer cHeadlessShell::ShowMessage(WindowRef owner, const std::string& text, const std::string& caption,
                                    eButtons buttons) {
    m_Shown.push_back(cShownMessage{owner, text, caption, buttons});
    if (!m_Answers.empty()) {
        eAnswer answer = m_Answers.front();
        m_Answers.pop_front();
        return answer;
    }
    switch (buttons) {
        case eButtons::kOk: return eAnswer::kOk;
        case eButtons::kYesNo: return eAnswer::kNo;
        case eButtons::kYesNoCancel: return eAnswer::kCancel;
    }
    return eAnswer::kOk;
}

cShell& Shell() { return g_pShell ? *g_pShell : DefaultShell(); }

void SetShell(cShell* shell) { g_pShell = shell; }

}  // namespace platform
