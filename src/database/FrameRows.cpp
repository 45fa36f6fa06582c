/*
 * Builds the row texts of the frame lists and the list shape they share with the sword positions.
 */
#include "database/FrameRows.h"

#include "refs/DatabaseLists.h"
#include "text/Sjis.h"

namespace {

// Cell 3 with time 5 gives "3-5".
std::string CellTime(int32_t cell, int32_t time) { return std::to_string(cell) + "-" + std::to_string(time); }

}  // namespace

ctl::cListShape FrameListShape() {
    ctl::cListShape shape;
    shape.maxCount = static_cast<int>(FrameListLimit());
    shape.bMultiSelect = true;
    shape.bExtraLine = true;
    return shape;
}

std::string AnimeFrameRow(const cEdAnimeFrame& frame) {
    // Converted once; the trailing blank separates the word from the numbers.
    static const std::string run = text::Sjis("実行 ");
    return (frame.m_RunCommand ? run : std::string()) + CellTime(frame.m_Cell, frame.m_Time);
}

std::string EffectFrameRow(const cEdEffectFrame& frame) { return CellTime(frame.m_Cell, frame.m_Time); }
