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

cValueRange RangeEndBounds(std::size_t size) { return RangeFor<int32_t>(1, static_cast<double>(size) - 1); }

cValueRange RangeDestBounds(std::size_t size) { return RangeFor<int32_t>(1, static_cast<double>(size)); }

}  // namespace ctl
