#pragma once
// The "参照" button beside a text row that holds a file name: the file
// dialog the row names, answered with the path relative to the project.
#include <optional>
#include <string>
#include <string_view>

#include "controls/DialogRow.h"

namespace ctl {

// The button's text (Shift-JIS).
std::string RowFileButtonText();

// The pattern inside a filter text: "BitmapFile ( *.bmp )" gives "*.bmp";
// a text without parentheses is taken as the pattern itself.
std::string FilterPattern(std::string_view filterText);

// The chosen file (or folder), relative to the project folder; nothing when the user
// cancelled or the file cannot be named relative to the project.
std::optional<std::string> ChooseRowFile(const cFileChoice& file);

}  // namespace ctl
