/*
 * Shows the editor's message boxes. Every function here ends in ShowMessage, which hands the box
 * to the platform shell; the error variants add the shared caption and a single OK button. The
 * printf-style ones format through FormatMessageText, so their text is cut at 1023 bytes.
 */
#include "base/Messages.h"

#include "text/Sjis.h"

using platform::eAnswer;
using platform::eButtons;

namespace {
const std::string& ErrorCaption() {
    // Converted on the first call and kept, so the returned reference stays valid while the
    // program runs.
    static const std::string caption = text::Sjis("エラー");
    return caption;
}
}  // namespace

eAnswer ShowMessage(platform::WindowRef owner, const std::string& text, const std::string& caption, eButtons buttons) {
    return platform::Shell().ShowMessage(owner, text, caption, buttons);
}

eAnswer ShowMessageActive(const std::string& text, const std::string& caption, eButtons buttons) {
    return ShowMessage(platform::Shell().ActiveWindow(), text, caption, buttons);
}

void ErrorBox(const std::string& text) { ShowMessageActive(text, ErrorCaption(), eButtons::kOk); }

void ErrorBoxf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatMessageText(format, args);
    va_end(args);
    ErrorBox(text);
}

// Only the fixed text is converted, as the path is already Shift-JIS. Joining instead of
// formatting keeps a "%" in the path harmless.
void ReportUnwritten(const std::string& path) { ErrorBox(text::Sjis("ファイルに書き込めませんでした：") + path); }

void ErrorBoxOwner(platform::WindowRef owner, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatMessageText(format, args);
    va_end(args);
    ShowMessage(owner, text, ErrorCaption(), eButtons::kOk);
}

void DebugMessage(const char* format, ...) {
    if (!DebugLogOn()) return;
    va_list args;
    va_start(args, format);
    std::string text = FormatMessageText(format, args);
    va_end(args);
    ErrorBox(text);
}

void ReportOutOfMemory() {
    ErrorBox(text::Sjis("メモリが不足しています！"));
    // The close is only requested: the function returns, so callers must still be able to carry on
    // or unwind.
    platform::Shell().PostCloseMainFrame();
}

bool ConfirmExit(platform::WindowRef owner) {
    // Any answer other than Yes counts as a refusal.
    return ShowMessage(owner, text::Sjis("終了しますか？\n"), text::Sjis("終了確認"), eButtons::kYesNo) ==
           eAnswer::kYes;
}
