#pragma once
// The rows of the stage settings page "基本設定" and what the page shows
// beside them. The page edits two working copies: the stage itself, and the
// new size with its sides, which ApplyStageSize takes (the stage keeps its
// size until then); the size rows and the memory lines of SizeMemory stand
// in the slot above the stage's boxes. Beside each scroll limit's value
// stands its hidden width (HiddenWidthLabel of HiddenWidths for the size
// entry), enabled with the value; beside the BGM its "再生" button, playing PreviewStageBgm. The
// background list and its buttons fill the slot of the box "背景".
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "controls/DialogRow.h"
#include "stage/Stage.h"
#include "stage/StageSizeFigures.h"

// The names the sheet reaches the rows by.
inline constexpr std::string_view kStageSizeSlot = "size";
inline constexpr std::string_view kBackgroundsSlot = "backgrounds";
inline constexpr std::string_view kStageBgmRow = "bgm";
// The values of the scroll limits, left, right, top and bottom.
inline constexpr std::array<std::string_view, 4> kScrollLimitIds = {"scrollMinX", "scrollMaxX", "scrollMinY",
                                                                    "scrollMaxY"};
// The boxes of "基本設定" stand in two columns.
inline constexpr int kStageBasicColumns = 2;

// "横幅(20～512)" and "縦幅(15～512)", each with its side combo.
const std::vector<ctl::cDialogRow<cStageSizeEntry>>& StageSizeRows();

// The stage's fields, from "ステージ名" to the rankings.
const std::vector<ctl::cDialogRow<cEdStage>>& StageBasicRows();

// A line of the background list: "○" when shown from the start, else "‐",
// then " 色番号%d" for a colour or " %s" with the image path (Shift-JIS).
std::string BackgroundLine(const cEdBackground& background);
