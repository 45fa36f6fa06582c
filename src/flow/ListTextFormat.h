#pragma once
// Building list texts in Shift-JIS: formats are written as UTF-8 in the
// sources, arguments given with %s are Shift-JIS already.
#include <string>

#include "base/Log.h"

// printf-style text of any length (a message text can run to kilobytes).
std::string SjisTextf(const char* utf8Format, ...) QV_PRINTF(1, 2);

// A number zero-filled to at least three digits, a "-" before negatives:
// 7 gives "007", -7 gives "-007".
std::string ThreeDigits(long long n);
