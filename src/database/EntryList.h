#pragma once
// The entry list on the left of every database page: numbered rows, "新規",
// "クリア", "データ数" and the minimum the pages keep. Rows are positions in
// the shown list; row r is vector index r + firstShown, so a reserved entry 0
// is never shown and never touched.
#include <optional>
#include <string>
#include <vector>

#include "database/DatabaseLists.h"

inline constexpr int kDbCountMin = 1;  // "データ数" accepts 1..maxCount

// Entries the page shows for a vector of `size` records.
int ShownCount(const cDbListInfo& info, std::size_t size);

// The row text: 1-based number zero-padded to the digits of the shown count,
// a blank, then the name (Shift-JIS).
std::string EntryRow(int row, int shownCount, const std::string& name);

template <class T>
std::vector<std::string> EntryRows(const std::vector<T>& v) {
    const cDbListInfo& info = ListInfoOf<T>();
    const int shown = ShownCount(info, v.size());
    std::vector<std::string> rows;
    for (int row = 0; row < shown; ++row) rows.push_back(EntryRow(row, shown, v[row + info.firstShown].m_Name));
    return rows;
}

// "新規": appends one default record; false (the caller beeps) at the maximum.
template <class T>
bool NewEntry(std::vector<T>& v) {
    if (ShownCount(ListInfoOf<T>(), v.size()) >= ListInfoOf<T>().maxCount) return false;
    v.emplace_back();
    return true;
}

// "クリア": each selected record back to its defaults, in place.
template <class T>
void ClearEntries(std::vector<T>& v, const std::vector<int>& rows) {
    const cDbListInfo& info = ListInfoOf<T>();
    for (int row : rows) {
        if (row >= 0 && row < ShownCount(info, v.size())) v[row + info.firstShown] = T();
    }
}

// "データ数": resizes to `count` shown entries, cutting from the end or
// appending defaults. Gives the row to select afterwards (the selected row,
// or the first when it fell beyond the end); nothing, and no change, when the
// count is outside 1..maxCount (the caller beeps).
template <class T>
std::optional<int> SetEntryCount(std::vector<T>& v, int count, int selectedRow) {
    const cDbListInfo& info = ListInfoOf<T>();
    if (count < kDbCountMin || count > info.maxCount) return std::nullopt;
    v.resize(static_cast<std::size_t>(count + info.firstShown));
    return selectedRow >= 0 && selectedRow < count ? selectedRow : 0;
}

// Brings a short vector up to its minimum with default records (on opening a
// page, and after loading, so that entry 0 always exists).
template <class T>
void EnsureMinimum(std::vector<T>& v) {
    if (v.size() < ListInfoOf<T>().MinimumSize()) v.resize(ListInfoOf<T>().MinimumSize());
}
