#pragma once
// The list of records beside most dialogs (database entries, palette
// entries, positions, pages): insert, append, delete, cut, copy, paste, clear
// and the record count, on any record vector. Lines are positions in the
// shown list; line i is record first + i, so the records in front of `first`
// (a reserved "none" entry 0) are never shown and never touched. A refused
// operation (the caller beeps) changes neither the vector nor the selection.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ctl {

struct cListShape {
    int first = 0;       // records in front of it are not shown
    int minCount = 0;    // fewest shown records
    int maxCount = 999;  // most shown records
    bool bMultiSelect = false;
    bool bExtraLine = false;  // a "----" line after the last record: the place to paste at the end
    bool bNumbered = false;   // lines start with their number, padded to the digits of the count
};

struct cListSelection {
    int caret = -1;             // the line the dialog edits; -1 for none
    std::vector<int> selected;  // ascending; only the caret in a single-selection list

    bool operator==(const cListSelection&) const = default;
    static cListSelection Line(int line) { return line < 0 ? cListSelection{} : cListSelection{line, {line}}; }
};

// Records the list shows for a vector of `size`.
int ShownCount(const cListShape& shape, std::size_t size);

// The line text: the number (line + 1, zero-padded to the digits of the shown
// count) and a blank when numbered, then the record's text; the extra line is
// 64 '-'.
std::string ListLine(const cListShape& shape, int line, int shownCount, const std::string& itemText);

// The selection on opening: line 0 when there is a record to show.
cListSelection OpeningSelection(const cListShape& shape, std::size_t size);

// The record index the dialog's controls edit; -1 for none (no selection, or
// the extra line).
int EditedRecord(const cListShape& shape, std::size_t size, const cListSelection& sel);

// One clipboard per record class, shared by every list of that class.
template <class T>
std::vector<T>& ListClipboard() {
    static std::vector<T> clipboard;
    return clipboard;
}

namespace list_detail {
// The selected lines that show a record, ascending: the caret's alone in a
// single-selection list.
std::vector<int> SelectedRecords(const cListShape& shape, std::size_t size, const cListSelection& sel);
// The selection after records were erased: the caret's line, or the last.
cListSelection AfterErase(const cListShape& shape, std::size_t size, int caret);
}  // namespace list_detail

template <class T>
std::vector<std::string> ListLines(const cListShape& shape, const std::vector<T>& v,
                                   const std::function<std::string(int index, const T&)>& itemText) {
    const int shown = ShownCount(shape, v.size());
    std::vector<std::string> lines;
    for (int line = 0; line < shown; ++line) {
        const int index = shape.first + line;
        lines.push_back(ListLine(shape, line, shown, itemText(index, v[static_cast<std::size_t>(index)])));
    }
    if (shape.bExtraLine) lines.push_back(ListLine(shape, shown, shown, {}));
    return lines;
}

// A default record in front of the caret's line (line 0 when none is selected;
// the extra line inserts at the end); it becomes the selection.
template <class T>
bool InsertRecord(const cListShape& shape, std::vector<T>& v, cListSelection& sel) {
    const int shown = ShownCount(shape, v.size());
    if (shown >= shape.maxCount) return false;
    const int line = std::clamp(sel.caret, 0, shown);
    v.insert(v.begin() + shape.first + line, T());
    sel = cListSelection::Line(line);
    return true;
}

// A default record after the last one; it becomes the selection.
template <class T>
bool AppendRecord(const cListShape& shape, std::vector<T>& v, cListSelection& sel) {
    const int shown = ShownCount(shape, v.size());
    if (shown >= shape.maxCount) return false;
    v.emplace_back();
    sel = cListSelection::Line(shown);
    return true;
}

// Erases the selected records (the caret's alone with `onlyCaret`), never
// going below the minimum count; the caret stays on its line, or the last.
template <class T>
bool DeleteRecords(const cListShape& shape, std::vector<T>& v, cListSelection& sel, bool onlyCaret = false) {
    const std::vector<int> lines =
        list_detail::SelectedRecords(shape, v.size(), onlyCaret ? cListSelection::Line(sel.caret) : sel);
    int shown = ShownCount(shape, v.size());
    if (lines.empty() || shown <= shape.minCount) return false;
    int caret = sel.caret;
    int erased = 0;
    for (int line : lines) {
        if (shown <= shape.minCount) break;
        const int now = line - erased;
        v.erase(v.begin() + shape.first + now);
        if (now < caret) --caret;
        ++erased;
        --shown;
    }
    sel = list_detail::AfterErase(shape, v.size(), caret);
    return true;
}

// The clipboard of the class becomes copies of the selected records, in order.
template <class T>
bool CopyRecords(const cListShape& shape, const std::vector<T>& v, const cListSelection& sel) {
    const std::vector<int> lines = list_detail::SelectedRecords(shape, v.size(), sel);
    if (lines.empty()) return false;
    std::vector<T> copies;
    for (int line : lines) copies.push_back(v[static_cast<std::size_t>(shape.first + line)]);
    ListClipboard<T>() = std::move(copies);
    return true;
}

// Copy, then delete; refused as a whole, clipboard included, when the
// minimum count would keep some of the records in the list.
template <class T>
bool CutRecords(const cListShape& shape, std::vector<T>& v, cListSelection& sel) {
    const int count = static_cast<int>(list_detail::SelectedRecords(shape, v.size(), sel).size());
    if (count == 0 || ShownCount(shape, v.size()) - count < shape.minCount) return false;
    return CopyRecords(shape, v, sel) && DeleteRecords(shape, v, sel);
}

// The clipboard's records in front of the caret's line (the extra line: at
// the end); they become the selection. Refused without a caret, with an empty
// clipboard, or when they would not fit below the maximum count.
template <class T>
bool PasteRecords(const cListShape& shape, std::vector<T>& v, cListSelection& sel) {
    const std::vector<T>& clip = ListClipboard<T>();
    const int shown = ShownCount(shape, v.size());
    if (sel.caret < 0 || sel.caret > shown || clip.empty() || shown + static_cast<int>(clip.size()) > shape.maxCount) {
        return false;
    }
    v.insert(v.begin() + shape.first + sel.caret, clip.begin(), clip.end());
    cListSelection pasted{sel.caret, {}};
    for (int i = 0; i < static_cast<int>(clip.size()); ++i) {
        pasted.selected.push_back(sel.caret + i);
        if (!shape.bMultiSelect) break;
    }
    sel = pasted;
    return true;
}

// Each selected record back to its defaults, in place.
template <class T>
bool ClearRecords(const cListShape& shape, std::vector<T>& v, const cListSelection& sel) {
    const std::vector<int> lines = list_detail::SelectedRecords(shape, v.size(), sel);
    for (int line : lines) v[static_cast<std::size_t>(shape.first + line)] = T();
    return !lines.empty();
}

// New records of SetRecordCount; `index` is the record's place in the vector.
template <class T>
using cNewRecord = std::function<T(std::size_t index)>;

// Resizes to `count` shown records, cutting from the end or appending new
// ones; refused outside minCount..maxCount. A caret beyond the new end goes
// to line 0.
template <class T>
bool SetRecordCount(const cListShape& shape, std::vector<T>& v, cListSelection& sel, int count,
                    const cNewRecord<T>& make = {}) {
    if (count < shape.minCount || count > shape.maxCount) return false;
    const std::size_t size = static_cast<std::size_t>(shape.first + count);
    if (size < v.size()) v.erase(v.begin() + static_cast<std::ptrdiff_t>(size), v.end());
    while (v.size() < size) v.push_back(make ? make(v.size()) : T());
    const int shown = ShownCount(shape, v.size());
    sel = cListSelection::Line(sel.caret >= 0 && sel.caret < shown ? sel.caret : (shown > 0 ? 0 : -1));
    return true;
}

}  // namespace ctl
