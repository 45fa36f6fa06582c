#pragma once
// What record validation needs to know of the ten database lists: their
// counts, in the order of the database files, and the sword-type durations.
// The defaults are those of the built-in initial database.
#include <array>
#include <vector>

struct cDatabaseSizes {
    std::array<int, 10> m_Count = {1, 2, 2, 1, 2, 2, 2, 2, 2, 2};
    std::vector<int> m_SwordTimes = {1};  // total time of each sword type, 1/10 s
};
