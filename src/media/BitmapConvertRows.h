#pragma once
// The bitmap conversion tool's dialog as rows over its settings, and the
// choice of its input files.
#include <string>
#include <vector>

#include "controls/DialogRow.h"
#include "media/BitmapConvert.h"

const std::vector<ctl::cDialogRow<cBitmapConvertSettings>>& BitmapConvertRows();

// The 256-colour bitmaps to convert, relative to the project; empty when the user cancelled.
std::vector<std::string> ChooseBitmapInputs();
