#include "database/SwordPosRows.h"

#include <cstdio>

#include "text/Sjis.h"

const std::string& SwordDirectionName(int32_t direction) {
    static const std::string names[kSwordDirectionCount] = {text::Sjis("前"), text::Sjis("後"), text::Sjis("上"),
                                                            text::Sjis("下")};
    static const std::string unknown;
    return direction >= 0 && direction < kSwordDirectionCount ? names[direction] : unknown;
}

std::string SwordPosRow(const cEdSwordPos& pos) {
    static const std::string format = text::Sjis("%s(%d,%d) 横%d 縦%d 時間%d");
    char row[160];
    std::snprintf(row, sizeof row, format.c_str(), SwordDirectionName(pos.m_Direction).c_str(), pos.m_OffsetX,
                  pos.m_OffsetY, pos.m_Width, pos.m_Height, pos.m_Time);
    return row;
}
