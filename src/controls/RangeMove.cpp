/*
 * Builds the rows of the range dialog, binding each control to a member of cRangeMove. The
 * operation is a choice row that passes through double, while the three entry numbers are value
 * rows whose limits come from the list size. Labels and combo words come from static tables
 * indexed by enumerator value, so table and enum order must agree.
 */
#include "controls/RangeMove.h"

namespace ctl {

const text::cTextTable& RangeOpWords() {
    static const text::cTextTable words{"移動", "コピー＆挿入", "削除"};
    return words;
}

const std::string& RangeMoveText(eRangeText which) {
    static const text::cTextTable texts{"データの移動", "範囲の先頭", "範囲の末尾", "移動先", "操作"};
    return texts[static_cast<long long>(which)];
}

// Converted to double before subtracting, since an unsigned size of 0 would wrap around. A list of
// 10 entries gives 1 to 9.
cValueRange RangeEndBounds(std::size_t size) { return RangeFor<int32_t>(1, static_cast<double>(size) - 1); }

// Reaches one further than the run's ends, because a destination equal to size appends.
cValueRange RangeDestBounds(std::size_t size) { return RangeFor<int32_t>(1, static_cast<double>(size)); }

namespace {

bool DestEnabled(const cRangeMove& m) { return RangeDestEnabled(m.op); }

cDialogRow<cRangeMove> Labelled(cDialogRow<cRangeMove> row, eRangeText label, std::string_view id) {
    row.label = RangeMoveText(label);
    row.id = id;
    return row;
}

cDialogRow<cRangeMove> Entry(int cRangeMove::*member, const cValueRange& range, eRangeText label,
                             std::string_view id, cEnableRule<cRangeMove> enabled = nullptr) {
    // The empty label and zero limits are placeholders, replaced by the range and by Labelled
    // below.
    cDialogRow<cRangeMove> row = ValueRow("", member, 0, 0, 1, enabled);
    row.valueRange = range;
    return Labelled(std::move(row), label, id);
}

}  // namespace

std::vector<cDialogRow<cRangeMove>> RangeMoveRows(std::size_t size) {
    cDialogRow<cRangeMove> op;
    op.control = eRowControl::kChoice;
    op.words = &RangeOpWords();
    op.get = [](const cRangeMove& m) { return static_cast<double>(m.op); };
    // The combo index is the enumerator's value, so RangeOpWords must follow the order of
    // eRangeOp.
    op.set = [](cRangeMove& m, double v) { m.op = static_cast<eRangeOp>(v); };
    return {
        Labelled(std::move(op), eRangeText::kOp, "op"),
        Entry(&cRangeMove::from, RangeEndBounds(size), eRangeText::kFrom, "from"),
        Entry(&cRangeMove::to, RangeEndBounds(size), eRangeText::kTo, "to"),
        Entry(&cRangeMove::dest, RangeDestBounds(size), eRangeText::kDest, "dest", &DestEnabled),
    };
}

}  // namespace ctl
