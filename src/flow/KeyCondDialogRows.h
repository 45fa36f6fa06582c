#pragma once
// The key-condition dialog "キー条件" in the rows every dialog is built
// from: the key states in two columns (direction keys, then action keys),
// and under them the press times, "1～∞", the combination and the
// replacement of "→"/"←", stored through the key condition's value rules.
#include <string>
#include <vector>

#include "controls/DialogRow.h"
#include "flow/KeyCond.h"

namespace keycond {

using cKeyCondRow = ctl::cDialogRow<cEdKeyCond>;

// The names of the rows a window or a test reaches for.
std::string KeyRowId(int key);
inline constexpr char kPressMinRow[] = "press-min";
inline constexpr char kPressMaxRow[] = "press-max";
inline constexpr char kAnyLengthRow[] = "any-length";
inline constexpr char kKeyModeRow[] = "key-mode";

std::vector<cKeyCondRow> KeyCondRows();

}  // namespace keycond
