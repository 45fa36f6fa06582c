#pragma once
// Row texts of the frame lists: anime patterns and bitmap-effect frames.
#include <string>

#include "database/AnimeRecords.h"
#include "database/EffectRecords.h"

// "%d-%d" (cell, time), or "実行 %d-%d" when the frame runs the command. Shift-JIS.
std::string AnimeFrameRow(const cEdAnimeFrame& frame);

// "%d-%d" (cell, time).
std::string EffectFrameRow(const cEdEffectFrame& frame);
