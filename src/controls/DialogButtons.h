#pragma once
// The texts of the buttons that close the editor's small dialogs.
#include <cstdint>
#include <string>

namespace ctl {

enum class eDialogButton : uint8_t { kOk, kCancel, kApply };

// "OK", "キャンセル", "適用" (Shift-JIS).
const std::string& DialogButtonText(eDialogButton button);

}  // namespace ctl
