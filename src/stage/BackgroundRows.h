#pragma once
// The rows of the background dialog ("背景").
#include <vector>

#include "controls/DialogRow.h"
#include "stage/Background.h"

const std::vector<ctl::cDialogRow<cEdBackground>>& BackgroundRows();
