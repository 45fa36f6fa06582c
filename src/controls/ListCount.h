#pragma once
// The count dialog ("データ数") of a record list: its value box, and the
// question asked before a smaller count drops the records at the end.
#include <optional>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "controls/RecordList.h"
#include "controls/ValueEdit.h"

namespace ctl {

// The box: the number of shown records, minCount..maxCount, step 1.
cValueRange CountRange(const cListShape& shape);

// The dialog's caption, "データ数" (Shift-JIS).
std::string CountDialogCaption();

// What a new count drops: the shown numbers (1-based) of the records cut
// from the end; none when the count grows, stays or is refused.
struct cCountLoss {
    int firstLost = 0;
    int lastLost = 0;
    int Count() const { return lastLost - firstLost + 1; }
};
std::optional<cCountLoss> CountLoss(const cListShape& shape, std::size_t size, int newCount);

// "データ数を 12 から 10 に減らすと、11 番から 12 番までの 2 個のデータが
// 削除されます。…" (Shift-JIS), and its caption.
std::string CountLossQuestion(int oldCount, int newCount, const cCountLoss& loss);
std::string CountLossCaption();

// OK of the count dialog: a count that drops records is applied only when
// the user answers Yes to the question; a refused count (outside the limits)
// and a No change nothing.
template <class T>
bool ChangeRecordCount(const cListShape& shape, std::vector<T>& v, cListSelection& sel, int newCount,
                       const cNewRecord<T>& make = {}) {
    if (newCount < shape.minCount || newCount > shape.maxCount) return false;
    if (const std::optional<cCountLoss> loss = CountLoss(shape, v.size(), newCount)) {
        const std::string question = CountLossQuestion(ShownCount(shape, v.size()), newCount, *loss);
        if (ShowMessageActive(question, CountLossCaption(), platform::eButtons::kYesNo) != platform::eAnswer::kYes) {
            return false;
        }
    }
    return SetRecordCount(shape, v, sel, newCount, make);
}

}  // namespace ctl
