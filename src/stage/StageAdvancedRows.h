#pragma once
// The rows of the stage settings page "高度な設定": frame rate, collision
// precision, speed switches, then under the note "自動消滅" a box for each
// of the five object groups with its auto-vanish distances. Notes with "※"
// explain the row before them. A distance stands beside the check box
// before it, with its suffix after the box.
#include <vector>

#include "controls/DialogRow.h"
#include "stage/Stage.h"

const std::vector<ctl::cDialogRow<cEdStage>>& StageAdvancedRows();
// The auto-vanish boxes stand in three columns.
inline constexpr int kStageAdvancedColumns = 3;
