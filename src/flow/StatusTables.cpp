/*
 * Holds the fixed tables of statuses and flags with their texts, limits and value words, and looks
 * rows up by target and index. Each table is a function-local static, built on first use, so one
 * table can draw on another without depending on initialisation order. Lookups return pointers
 * into these tables, which stay valid while the program runs.
 */
#include "flow/StatusTables.h"

#include "flow/CondRecord.h"
#include "text/Sjis.h"

namespace {

constexpr int32_t kBig = 999999;

// The sign is tested before the cast, since -1 as size_t would become a huge number. Callers get
// nullptr for a bad index and have to check for it.
template <class Row>
const Row* RowAt(const std::vector<Row>& rows, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < rows.size() ? &rows[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

}  // namespace

// A row's position is its status number, so the order must agree with eCharaStatus; inserting a
// row would shift the meaning of the numbers after it.
const std::vector<cStatusRow>& CharaStatuses() {
    static const std::vector<cStatusRow> rows = {
        {text::Sjis("キャラ変数"), -kBig, kBig, -kBig, kBig, false, true},
        {text::Sjis("HP"), 0, kBig, -kBig, kBig, true, true},
        {text::Sjis("SP"), 0, kBig, -kBig, kBig, true, true},
        {text::Sjis("最大HP"), 0, kBig, -kBig, kBig, false, true},
        {text::Sjis("最大SP"), 0, kBig, -kBig, kBig, false, true},
        {text::Sjis("キャラID"), 0, 99, -99, 99, false, false},
        {text::Sjis("Z座標"), 0, 8, -8, 8, false, false},
        {text::Sjis("マーク番号"), 0, 119, -121, 119, false, false},
        {text::Sjis("視界範囲(hbl)"), 0, 40, -40, 40, false, true},
        {text::Sjis("体当たりの威力"), -kBig, kBig, -kBig, kBig, false, true},
        {text::Sjis("体当たりの衝撃"), -20, 20, -20, 20, false, true},
        {text::Sjis("防御力"), 0, kBig, -kBig, kBig, false, true},
        {text::Sjis("衝撃耐性"), 0, 20, -20, 20, false, true},
        {text::Sjis("止まりやすさ"), 0, 200, -200, 200, false, true},
        {text::Sjis("獲得スコア"), -kBig, kBig, -kBig, kBig, false, true},
    };
    return rows;
}

const std::vector<cStatusRow>& SystemStatuses() {
    static const std::vector<cStatusRow> rows = [] {
        std::vector<cStatusRow> v = {
            {text::Sjis("時間"), 0, 999, -999, 999, false, false},
            {text::Sjis("横スクロール速度"), -480, 480, -480, 480, false, false},
            {text::Sjis("縦スクロール速度"), -480, 480, -480, 480, false, false},
            {text::Sjis("スコア"), 0, kBig, -kBig, kBig, false, false},
            {text::Sjis("残り人数"), 0, 99, -99, 99, false, false},
        };
        // The percent marks are those of the character row with the same index.
        for (std::size_t i = 0; i < v.size(); ++i) {
            // This overwrites the false marks given above. Row 1, "横スクロール速度", takes true and true
            // from "HP"; row 0, "時間", takes false and true from "キャラ変数". The character table must
            // therefore never be shorter than this one.
            v[i].percentInConds = CharaStatuses()[i].percentInConds;
            v[i].percentInOps = CharaStatuses()[i].percentInOps;
        }
        return v;
    }();
    return rows;
}

// Any target other than the system, even an unknown number, gets the character table.
const std::vector<cStatusRow>& StatusTable(int target) {
    return target == kTargetSystem ? SystemStatuses() : CharaStatuses();
}

const cStatusRow* StatusRow(int target, int status) { return RowAt(StatusTable(target), status); }

// An index outside the character table gives false.
bool PercentInConds(int status) {
    const cStatusRow* row = RowAt(CharaStatuses(), status);
    return row && row->percentInConds;
}

bool PercentInOps(int status) {
    const cStatusRow* row = RowAt(CharaStatuses(), status);
    return row && row->percentInOps;
}

const std::vector<cFlagRow>& StateFlags() {
    static const std::vector<cFlagRow> rows = [] {
        text::cTextTable offOn = {"OFF", "ON"};
        std::vector<cFlagRow> v;
        // "消滅" has a single word, so its only value is 0 and that reads "ON".
        v.push_back({text::Sjis("消滅"), {"ON"}, 0});
        v.push_back({text::Sjis("透明"), offOn, 0});
        v.push_back({text::Sjis("向き固定"), offOn, 0});
        v.push_back({text::Sjis("飛行"),
                     {"OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)", "ON (ブロックに当たると即死)"},
                     0});
        v.push_back({text::Sjis("無敵"), {"OFF", "ON (ショットが当たる)", "ON (ショットがすり抜ける)"}, 0});
        // Values start at 1 here: a stored 3 picks word 3 - 1 = 2, "×9", and the last value is 1 +
        // 10 - 1 = 10, "×100".
        v.push_back(
            {text::Sjis("巨大化"), {"しない", "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100"}, 1});
        v.push_back({text::Sjis("オートスクロールとシンクロ"), offOn, 0});
        return v;
    }();
    return rows;
}

const text::cTextTable& ScrollModes() {
    static const text::cTextTable modes = {"主人公の位置に合わせてスクロール", "オートスクロール"};
    return modes;
}

const std::vector<cFlagRow>& SystemFlags() {
    // Both rows hold the same words in the same order, so a value means the same for either
    // direction.
    static const std::vector<cFlagRow> rows = {{text::Sjis("横スクロール"), ScrollModes(), 0},
                                               {text::Sjis("縦スクロール"), ScrollModes(), 0}};
    return rows;
}

const std::vector<cFlagRow>& FlagTable(int target) { return target == kTargetSystem ? SystemFlags() : StateFlags(); }

const cFlagRow* FlagRow(int target, int flag) { return RowAt(FlagTable(target), flag); }
