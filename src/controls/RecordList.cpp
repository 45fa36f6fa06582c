/*
 * Holds the parts of the record list that do not depend on the record type: line texts and the
 * mapping between shown lines, selections and vector indices. The templates in the header rely on
 * these functions to drop lines that show no record before they touch the vector.
 */
#include "controls/RecordList.h"

#include <cstdio>

namespace ctl {

int ShownCount(const cListShape& shape, std::size_t size) {
    const auto first = static_cast<std::size_t>(shape.first);
    // Compared before subtracting, as the unsigned difference would wrap when the vector is
    // shorter than `first`.
    return size > first ? static_cast<int>(size - first) : 0;
}

std::string ListLine(const cListShape& shape, int line, int shownCount, const std::string& itemText) {
    if (line >= shownCount) return std::string(64, '-');
    if (!shape.bNumbered) return itemText;
    const int digits = static_cast<int>(std::to_string(shownCount).size());
    char number[24];
    std::snprintf(number, sizeof number, "%0*d ", digits, line + 1);
    return number + itemText;
}

cListSelection OpeningSelection(const cListShape& shape, std::size_t size) {
    return cListSelection::Line(ShownCount(shape, size) > 0 ? 0 : -1);
}

int EditedRecord(const cListShape& shape, std::size_t size, const cListSelection& sel) {
    // The extra line equals the shown count and so gives -1; with `first` 1, caret 2 edits record
    // 3.
    return sel.caret >= 0 && sel.caret < ShownCount(shape, size) ? shape.first + sel.caret : -1;
}

namespace list_detail {

std::vector<int> SelectedRecords(const cListShape& shape, std::size_t size, const cListSelection& sel) {
    const int shown = ShownCount(shape, size);
    std::vector<int> lines;
    if (!shape.bMultiSelect) {
        if (sel.caret >= 0 && sel.caret < shown) lines.push_back(sel.caret);
        return lines;
    }
    for (int line : sel.selected) {
        if (line >= 0 && line < shown) lines.push_back(line);
    }
    // DeleteRecords shifts each line by the number already erased, which works only for ascending
    // lines without duplicates.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

cListSelection AfterErase(const cListShape& shape, std::size_t size, int caret) {
    const int shown = ShownCount(shape, size);
    // Takes the size after erasing. Zero is handled first because std::clamp needs a low bound no
    // greater than the high one; caret 4 with 3 records left becomes 2.
    return cListSelection::Line(shown == 0 ? -1 : std::clamp(caret, 0, shown - 1));
}

}  // namespace list_detail
}  // namespace ctl
