#pragma once
// Texts of the sword type page's position list.
#include <cstdint>
#include <string>

#include "database/SwordType.h"
#include "text/TextTable.h"

// "前", "後", "上", "下" (Shift-JIS); empty for a direction outside them.
const text::cTextTable& SwordDirectionNames();
const std::string& SwordDirectionName(int32_t direction);

// "%s(%d,%d) 横%d 縦%d 時間%d": direction, offset X and Y, width, height, time.
std::string SwordPosRow(const cEdSwordPos& pos);
