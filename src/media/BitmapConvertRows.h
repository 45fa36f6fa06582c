#pragma once
// The bitmap conversion tool's dialog as rows over its settings, and the
// choice of its input files.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "controls/DialogRow.h"
#include "media/BitmapConvert.h"

// The rows are named "useTransparent", "replaceLine", "folder", "overwrite"
// and, for the colour numbers (transparent, line in, line out), these:
inline constexpr std::array<std::string_view, 3> kBitmapColourRows = {"transparent", "lineIn", "lineOut"};
const std::vector<ctl::cDialogRow<cBitmapConvertSettings>>& BitmapConvertRows();

// The 256-colour bitmaps to convert, relative to the project; empty when the user cancelled.
std::vector<std::string> ChooseBitmapInputs();
