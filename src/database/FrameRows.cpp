#include "database/FrameRows.h"

#include "text/Sjis.h"

namespace {

std::string CellTime(int32_t cell, int32_t time) { return std::to_string(cell) + "-" + std::to_string(time); }

}  // namespace

std::string AnimeFrameRow(const cEdAnimeFrame& frame) {
    static const std::string run = text::Sjis("実行 ");
    return (frame.m_RunCommand ? run : std::string()) + CellTime(frame.m_Cell, frame.m_Time);
}

std::string EffectFrameRow(const cEdEffectFrame& frame) { return CellTime(frame.m_Cell, frame.m_Time); }
