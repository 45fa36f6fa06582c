#pragma once
// The rows of the stage settings page "基本設定" and what the page shows
// beside them. The page edits two working copies: the stage itself, and the
// new size with its sides, which ApplyStageSize takes (the stage keeps its
// size until then). A value row with an empty label stands beside the check
// box before it; notes without "※" caption the rows that follow them. Beside
// each scroll limit's value stands its hidden width (HiddenWidthLabel of
// HiddenWidths for the size entry), enabled with the value. The memory
// lines come from SizeMemory; the background list, its buttons and the BGM
// "再生" button (beside StageBgmRow, playing PreviewStageBgm) are not rows.
#include <string>
#include <vector>

#include "controls/DialogRow.h"
#include "stage/Stage.h"
#include "stage/StageSizeFigures.h"

// "横幅(20～512)" and "縦幅(15～512)", each with its side combo.
const std::vector<ctl::cDialogRow<cStageSizeEntry>>& StageSizeRows();

// The stage's fields, from "ステージ名" to the rankings.
const std::vector<ctl::cDialogRow<cEdStage>>& StageBasicRows();

// The row of the stage's background music: the only data choice of the page.
std::size_t StageBgmRow();

// A line of the background list: "○" when shown from the start, else "‐",
// then " 色番号%d" for a colour or " %s" with the image path (Shift-JIS).
std::string BackgroundLine(const cEdBackground& background);
