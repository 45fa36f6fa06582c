#pragma once
// Row operations of a multi-selection list over a record vector whose last
// line is the extra line after the last record (the insertion point at the
// end). Every operation takes the selection it acts on and returns the
// selection that follows; a refused operation changes nothing and returns the
// selection it was given, and the caller beeps (or has shown a message).
#include <algorithm>
#include <cstddef>
#include <vector>

// Lines are record indices; line == number of records is the extra line.
struct cListSelection {
    int m_Caret = 0;
    std::vector<int> m_Lines;  // selected lines

    static cListSelection One(int line) { return {line, {line}}; }
};

// How many records a list may hold.
struct cCountLimits {
    int min;
    int max;
};

enum class eEditStatus {
    kDone,
    kRefused,             // beep
    kRefusedWithMessage,  // the message has been shown
};

struct cEditResult {
    eEditStatus status;
    cListSelection selection;

    bool Done() const { return status == eEditStatus::kDone; }
    static cEditResult Refused(const cListSelection& in) { return {eEditStatus::kRefused, in}; }
};

namespace listedit {

inline int Count(std::size_t size) { return static_cast<int>(size); }

// The selected record lines, ascending and each once (the extra line and
// lines beyond the list left out).
inline std::vector<int> SelectedRecords(const cListSelection& sel, std::size_t size) {
    std::vector<int> lines;
    for (int line : sel.m_Lines) {
        if (line >= 0 && line < Count(size)) lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

// The line an insertion goes before: the caret, inside 0..size.
inline int InsertLine(const cListSelection& sel, std::size_t size) { return std::clamp(sel.m_Caret, 0, Count(size)); }

// Whether one more record fits.
inline bool CanInsert(std::size_t size, cCountLimits limits) { return Count(size) < limits.max; }

// Inserts `record` before the caret line and selects it.
template <class T>
cEditResult Insert(std::vector<T>& rows, const cListSelection& sel, cCountLimits limits, T record) {
    if (!CanInsert(rows.size(), limits)) return cEditResult::Refused(sel);
    int at = InsertLine(sel, rows.size());
    rows.insert(rows.begin() + at, std::move(record));
    return {eEditStatus::kDone, cListSelection::One(at)};
}

// Whether `count` records can be pasted: there must be a selected line,
// something to paste and room for all of it.
inline bool CanPaste(std::size_t size, const cListSelection& sel, cCountLimits limits, std::size_t count) {
    return !sel.m_Lines.empty() && count > 0 && Count(size + count) <= limits.max;
}

// Inserts `records` before the caret line and selects them, the caret on the
// first.
template <class T>
cEditResult Paste(std::vector<T>& rows, const cListSelection& sel, cCountLimits limits, std::vector<T> records) {
    if (!CanPaste(rows.size(), sel, limits, records.size())) return cEditResult::Refused(sel);
    int at = InsertLine(sel, rows.size());
    int n = Count(records.size());
    rows.insert(rows.begin() + at, std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
    cListSelection out{at, {}};
    for (int i = 0; i < n; ++i) out.m_Lines.push_back(at + i);
    return {eEditStatus::kDone, out};
}

// Copies of the selected records, in list order; nothing when no record is selected.
template <class T>
std::vector<T> Copy(const std::vector<T>& rows, const cListSelection& sel) {
    std::vector<T> copies;
    for (int line : SelectedRecords(sel, rows.size())) copies.push_back(rows[static_cast<std::size_t>(line)]);
    return copies;
}

// Erases the selected records from the top, stopping when the list is down
// to its minimum. The caret follows its record up; when its own record went
// and it was the last one, the caret moves to the new last record. Only the
// caret line stays selected; an emptied list selects its extra line.
template <class T>
cEditResult Delete(std::vector<T>& rows, const cListSelection& sel, cCountLimits limits) {
    std::vector<int> lines = SelectedRecords(sel, rows.size());
    if (lines.empty() || Count(rows.size()) <= limits.min) return cEditResult::Refused(sel);
    int caret = std::clamp(sel.m_Caret, 0, Count(rows.size()));
    bool bCaretErased = false;
    int erased = 0;
    for (int line : lines) {
        if (Count(rows.size()) <= limits.min) break;
        int at = line - erased;
        rows.erase(rows.begin() + at);
        if (line < sel.m_Caret) --caret;
        if (line == sel.m_Caret) bCaretErased = true;
        ++erased;
    }
    if (bCaretErased && caret >= Count(rows.size()) && !rows.empty()) caret = Count(rows.size()) - 1;
    return {eEditStatus::kDone, cListSelection::One(caret)};
}

}  // namespace listedit
