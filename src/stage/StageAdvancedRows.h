#pragma once
// The rows of the stage settings page "高度な設定": frame rate, collision
// precision, speed switches and the auto-vanish distances of the five object
// groups. Notes with "※" explain the row before them; other notes caption
// the rows that follow. A distance stands beside the check box before it,
// with its suffix after the box.
#include <vector>

#include "controls/DialogRow.h"
#include "stage/Stage.h"

const std::vector<ctl::cDialogRow<cEdStage>>& StageAdvancedRows();
