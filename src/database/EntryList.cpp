#include "database/EntryList.h"

#include <cstdio>

int ShownCount(const cDbListInfo& info, std::size_t size) {
    const auto first = static_cast<std::size_t>(info.firstShown);
    return size > first ? static_cast<int>(size - first) : 0;
}

std::string EntryRow(int row, int shownCount, const std::string& name) {
    const int digits = static_cast<int>(std::to_string(shownCount).size());
    char number[24];
    std::snprintf(number, sizeof number, "%0*d", digits, row + 1);
    return std::string(number) + " " + name;
}
