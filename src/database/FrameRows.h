#pragma once
// Row texts of the frame lists: anime patterns and bitmap-effect frames.
#include <string>

#include "controls/RecordList.h"
#include "database/AnimeRecords.h"
#include "database/EffectRecords.h"

// The lists of anime frames, effect frames and sword positions: at most
// FrameListLimit() rows, several selectable, the extra line to insert at the end.
ctl::cListShape FrameListShape();

// "%d-%d" (cell, time), or "実行 %d-%d" when the frame runs the command. Shift-JIS.
std::string AnimeFrameRow(const cEdAnimeFrame& frame);

// "%d-%d" (cell, time).
std::string EffectFrameRow(const cEdEffectFrame& frame);
