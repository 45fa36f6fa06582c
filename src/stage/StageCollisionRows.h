#pragma once
// The rows of the stage settings page "高度な設定2" (collision ranges). Each
// range is a width row, labelled with the range and its default, then a
// height row labelled "×", then for some a position combo "位置". The
// player's ranges against blocks, characters, items and shots each have a
// display and a colour combo after them. Notes without "※" caption the
// groups; the page ends with its explanation.
#include <vector>

#include "controls/DialogRow.h"
#include "stage/Stage.h"

const std::vector<ctl::cDialogRow<cEdStage>>& StageCollisionRows();
inline constexpr int kStageCollisionColumns = 2;
