#pragma once
// The range dialog ("データの移動") of the palette lists: move, copy and
// insert, or delete a run of entries. Entry numbers are vector indices;
// entry 0, the empty entry, is never part of a run.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "controls/DialogRow.h"
#include "controls/ValueEdit.h"
#include "text/TextTable.h"

namespace ctl {

enum class eRangeOp : uint8_t { kMove, kCopyInsert, kDelete };

// "移動", "コピー＆挿入", "削除", in combo order.
const text::cTextTable& RangeOpWords();

// The dialog's caption and the labels of its boxes and its combo.
enum class eRangeText : uint8_t { kCaption, kFrom, kTo, kDest, kOp };
const std::string& RangeMoveText(eRangeText which);

struct cRangeMove {
    eRangeOp op = eRangeOp::kMove;
    int from = 1;
    int to = 1;
    int dest = 1;  // the entry the run goes in front of; `size` appends
};

// The boxes of a list of `size` entries: from and to 1 .. size-1, the
// destination 1 .. size.
cValueRange RangeEndBounds(std::size_t size);
cValueRange RangeDestBounds(std::size_t size);

// The destination box is used by move and copy only.
inline bool RangeDestEnabled(eRangeOp op) { return op != eRangeOp::kDelete; }

// The dialog's rows over a list of `size` entries: the operation, the run
// and the destination (named "op", "from", "to", "dest").
std::vector<cDialogRow<cRangeMove>> RangeMoveRows(std::size_t size);

// Performs the operation; false when it changes nothing: a run outside the
// list or from > to, a move onto itself (a destination from .. to + 1), or a
// copy that would take the list beyond `maxSize` entries.
template <class T>
bool MoveRange(std::vector<T>& v, const cRangeMove& m, std::size_t maxSize) {
    const int size = static_cast<int>(v.size());
    if (m.from < 1 || m.from > m.to || m.to >= size) return false;
    const auto at = [&v](int i) { return v.begin() + i; };
    const int n = m.to - m.from + 1;
    switch (m.op) {
        case eRangeOp::kMove:
            if (m.dest < 1 || m.dest > size) return false;
            if (m.dest < m.from) {
                std::rotate(at(m.dest), at(m.from), at(m.to + 1));
            } else if (m.dest > m.to + 1) {
                std::rotate(at(m.from), at(m.to + 1), at(m.dest));
            } else {
                return false;
            }
            return true;
        case eRangeOp::kCopyInsert: {
            if (m.dest < 1 || m.dest > size || v.size() + static_cast<std::size_t>(n) > maxSize) return false;
            const std::vector<T> copies(at(m.from), at(m.to + 1));
            v.insert(at(m.dest), copies.begin(), copies.end());
            return true;
        }
        case eRangeOp::kDelete:
            v.erase(at(m.from), at(m.to + 1));
            return true;
    }
    return false;
}

}  // namespace ctl
