#pragma once
// The entry list on the left of every database page: numbered rows, "新規",
// "クリア", "データ数" and the minimum the pages keep, as the generic record
// list (controls/RecordList.h) with the shape of each database list. Row r is
// vector index r + firstShown, so a reserved entry 0 is never shown and never
// touched.
#include <optional>
#include <string>
#include <vector>

#include "controls/RecordList.h"
#include "refs/DatabaseLists.h"

inline constexpr int kDbCountMin = 1;  // "データ数" accepts 1..maxCount

// A database page's list: several rows selectable, numbered, the extra line
// to paste at the end, 1..maxCount entries after the reserved ones.
ctl::cListShape DbListShape(const cDbListInfo& info);

template <class T>
ctl::cListShape DbListShapeOf() {
    return DbListShape(ListInfoOf<T>());
}

// The entry rows: 1-based number zero-padded to the digits of the shown
// count, a blank, then the name (Shift-JIS); the extra line is not included.
template <class T>
std::vector<std::string> EntryRows(const std::vector<T>& v) {
    ctl::cListShape shape = DbListShapeOf<T>();
    shape.bExtraLine = false;
    return ctl::ListLines<T>(shape, v, [](int, const T& r) { return r.m_Name; });
}

// "新規": appends one default record; false (the caller beeps) at the maximum.
template <class T>
bool NewEntry(std::vector<T>& v) {
    ctl::cListSelection sel;
    return ctl::AppendRecord(DbListShapeOf<T>(), v, sel);
}

// "クリア": each selected record back to its defaults, in place.
template <class T>
void ClearEntries(std::vector<T>& v, const std::vector<int>& rows) {
    ctl::ClearRecords(DbListShapeOf<T>(), v, ctl::cListSelection{rows.empty() ? -1 : rows.front(), rows});
}

// "データ数": resizes to `count` shown entries, cutting from the end or
// appending defaults. Gives the row to select afterwards (the selected row,
// or the first when it fell beyond the end); nothing, and no change, when the
// count is outside 1..maxCount (the caller beeps).
template <class T>
std::optional<int> SetEntryCount(std::vector<T>& v, int count, int selectedRow) {
    ctl::cListSelection sel = ctl::cListSelection::Line(selectedRow);
    if (!ctl::SetRecordCount(DbListShapeOf<T>(), v, sel, count)) return std::nullopt;
    return sel.caret;
}

// Brings a short vector up to its minimum with default records (on opening a
// page, and after loading, so that entry 0 always exists).
template <class T>
void EnsureMinimum(std::vector<T>& v) {
    if (v.size() < ListInfoOf<T>().MinimumSize()) v.resize(ListInfoOf<T>().MinimumSize());
}
