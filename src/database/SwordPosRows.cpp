/*
 * Turns one sword position into a line of list text, led by its direction's word.
 */
#include "database/SwordPosRows.h"

#include <cstdio>

#include "text/Sjis.h"
#include "text/TextTable.h"

const text::cTextTable& SwordDirectionNames() {
    static const text::cTextTable names = {"前", "後", "上", "下"};
    return names;
}

const std::string& SwordDirectionName(int32_t direction) { return SwordDirectionNames()[direction]; }

std::string SwordPosRow(const cEdSwordPos& pos) {
    static const std::string format = text::Sjis("%s(%d,%d) 横%d 縦%d 時間%d");
    // The five numbers take at most 11 characters each, 55 in all, so the row fits.
    char row[160];
    std::snprintf(row, sizeof row, format.c_str(), SwordDirectionName(pos.m_Direction).c_str(), pos.m_OffsetX,
                  pos.m_OffsetY, pos.m_Width, pos.m_Height, pos.m_Time);
    return row;
}
