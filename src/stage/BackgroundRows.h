#pragma once
// The rows of the background dialog ("背景"), named "shown", "image",
// "useColour", the colour number's, "inFront", "speedX", "autoX", "speedY",
// "autoY" and "note".
#include <string_view>
#include <vector>

#include "controls/DialogRow.h"
#include "stage/Background.h"

inline constexpr std::string_view kBackgroundColourRow = "colour";
const std::vector<ctl::cDialogRow<cEdBackground>>& BackgroundRows();
