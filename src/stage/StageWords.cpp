/*
 * Supplies the stage settings' combo words from function-local static tables, each built on its
 * function's first call and then shared by reference. Words are matched to stored values by
 * position alone, so reordering or inserting entries would relabel the values stages already hold.
 */
#include "stage/StageWords.h"

// Position is the stored level minus one: level 10 is at position 9, the first with limit 600.
const text::cTextTable& CollisionLevels() {
    // Levels past 10 keep the speed limit of level 10.
    static const text::cTextTable words = {
        "レベル1 (速度制限=60)",  "レベル2 (速度制限=120)",  "レベル3 (速度制限=180)", "レベル4 (速度制限=240)",
        "レベル5 (速度制限=300)", "レベル6 (速度制限=360)",  "レベル7 (速度制限=420)", "レベル8 (速度制限=480)",
        "レベル9 (速度制限=540)", "レベル10 (速度制限=600)", "レベル1 (速度制限=600)", "レベル2 (速度制限=600)",
        "レベル3 (速度制限=600)", "レベル4 (速度制限=600)",  "レベル5 (速度制限=600)", "レベル6 (速度制限=600)",
        "レベル7 (速度制限=600)", "レベル8 (速度制限=600)",  "レベル9 (速度制限=600)",
    };
    return words;
}

// Position is the stored value itself; from 1 up the speed shown is 60 times it, so 3 gives 180.
const text::cTextTable& ShotPrecisions() {
    static const text::cTextTable words = {
        "最大 (当たり判定レベルと同じ)", "1 (対応速度=60)",      "2 (対応速度=最大120)",
        "3 (対応速度=最大180)",          "4 (対応速度=最大240)", "5 (対応速度=最大300)",
    };
    return words;
}

const text::cTextTable& RangePositions() {
    static const text::cTextTable words = {"中央", "下"};
    return words;
}

const text::cTextTable& RangeDisplays() {
    static const text::cTextTable words = {"表示しない", "表示する", "枠のみ表示"};
    return words;
}

const text::cTextTable& RangeColours() {
    static const text::cTextTable words = {"赤", "緑", "青", "黄", "赤紫", "青紫", "黒", "虹"};
    return words;
}

// Position 1 matches sideX = 1 in cStageSizeEntry, where columns change at the left.
const text::cTextTable& ResizeSidesX() {
    static const text::cTextTable words = {"右方向へ拡張（または右を削除）", "左方向へ拡張（または左を削除）"};
    return words;
}

const text::cTextTable& ResizeSidesY() {
    static const text::cTextTable words = {"下方向へ拡張（または下を削除）", "上方向へ拡張（または上を削除）"};
    return words;
}
