#pragma once
// The error and confirmation boxes every part of the editor uses. Texts are Shift-JIS.
#include <string>

#include "base/Log.h"
#include "platform/Shell.h"

platform::eAnswer ShowMessage(platform::WindowRef owner, const std::string& text, const std::string& caption,
                              platform::eButtons buttons);
platform::eAnswer ShowMessageActive(const std::string& text, const std::string& caption, platform::eButtons buttons);

void ErrorBox(const std::string& text);
void ErrorBoxf(const char* format, ...) QV_PRINTF(1, 2);
void ErrorBoxOwner(platform::WindowRef owner, const char* format, ...) QV_PRINTF(2, 3);

// "ファイルに書き込めませんでした：" and the path.
void ReportUnwritten(const std::string& path);

// An error box shown only while the debug log is on.
void DebugMessage(const char* format, ...) QV_PRINTF(1, 2);

// "メモリが不足しています！", then the main frame is asked to close.
void ReportOutOfMemory();

// "終了しますか？"; true for Yes.
bool ConfirmExit(platform::WindowRef owner);
