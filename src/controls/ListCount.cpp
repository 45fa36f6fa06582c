/*
 * Works out which records a smaller count would cut from the end of a list and words the question
 * that ChangeRecordCount shows before cutting them.
 */
#include "controls/ListCount.h"

#include "base/Log.h"
#include "text/Sjis.h"

namespace ctl {

cValueRange CountRange(const cListShape& shape) { return RangeFor<int32_t>(shape.minCount, shape.maxCount); }

std::optional<cCountLoss> CountLoss(const cListShape& shape, std::size_t size, int newCount) {
    const int shown = ShownCount(shape, size);
    if (newCount < shape.minCount || newCount > shape.maxCount || newCount >= shown) return std::nullopt;
    // Records 1 to newCount stay, so going from 8 shown to 5 loses 6 to 8, three records.
    return cCountLoss{newCount + 1, shown};
}

std::string CountLossQuestion(int oldCount, int newCount, const cCountLoss& loss) {
    // The five %d take old count, new count, first, last and number lost, in that order.
    const std::string format = text::Sjis(
        "データ数を %d から %d に減らすと、%d 番から %d 番までの %d 個のデータが削除されます。\n"
        "削除したデータは元に戻せません。よろしいですか？");
    return FormatMessageTextf(format.c_str(), oldCount, newCount, loss.firstLost, loss.lastLost, loss.Count());
}

std::string CountDialogCaption() { return text::Sjis("データ数"); }

std::string CountLossCaption() { return text::Sjis("データ数の変更"); }

}  // namespace ctl
