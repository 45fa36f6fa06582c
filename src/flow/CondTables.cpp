/*
 * Turns the numbers stored in flows and conditions into the words the editor shows. A text's
 * position in its table is the stored number, so inserting or reordering entries changes what
 * existing data means, and the eTiming constants have to match: kTimingBeforeStageStart is 18, the
 * nineteenth text. The tables are function-local statics, built on first use and kept until the
 * program ends, so the returned references stay valid.
 */
#include "flow/CondTables.h"

#include "flow/CondRecord.h"
#include "flow/FlowRecords.h"
#include "text/Sjis.h"

const text::cTextTable& TimingTexts() {
    static const text::cTextTable table = {
        "常時",
        "ダメージを受けた時",
        "衝撃を受けた時",
        "死亡した時",
        "キャラに当たった時",
        "ブロックキャラに当たった時",
        "ブロックキャラに乗っている時",
        "ショットに当たった時",
        "アイテムに当たった時",
        "ブロックに当たった時",
        "自分の左右にブロックが当たった時",
        "自分の左にブロックが当たった時",
        "自分の右にブロックが当たった時",
        "自分の上下にブロックが当たった時",
        "自分の上にブロックが当たった時",
        "自分の下にブロックが当たった時",
        "主人公に乗られている時",
        "キャラに乗られている時",
        "ステージ開始前",
        "なし（フローの操作コマンドで実行）",
    };
    return table;
}

const std::string& TimingNote(int timing) {
    static const text::cTextTable notes = {
        " ",
        "※実行時間0の並列実行コマンド（P-0）のみ実行可",
        "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可",
    };
    // Only timings 3 and 18 have a note; the others, 19 included, get the blank at index 0.
    if (timing == kTimingDied) return notes[1];
    return timing == kTimingBeforeStageStart ? notes[2] : notes[0];
}

const text::cTextTable& CondModeTexts() {
    static const text::cTextTable table = {"全ての条件が真なら成立", "1つ以上の条件が真なら成立"};
    return table;
}

const text::cTextTable& CondKindTexts() {
    static const text::cTextTable table = {
        "",
        "コモン変数条件",
        "ステージ変数条件",
        "キャラ変数条件",
        "ステータス条件",
        "ステータス条件2",
        "ステータス条件3",
        "距離条件",
    };
    return table;
}

const text::cTextTable& CompareWords(int condKind) {
    static const text::cTextTable none = {};
    static const text::cTextTable values = {"である", "でない", "以上", "以下", "より上", "より下"};
    static const text::cTextTable situations = {"なら", "でないなら"};
    static const text::cTextTable distances = {"以内", "外"};
    if (condKind == kCondSituation) return situations;
    if (condKind == kCondDistance) return distances;
    // Kinds 1 to 5 share the six value words. Kind 0 and numbers outside 1..7 get the empty table,
    // which has no entry for any m_Op.
    return condKind >= kCondCommonVar && condKind <= kCondStateFlag ? values : none;
}

const text::cTextTable& DistanceAxes() {
    static const text::cTextTable table = {"横", "前", "後", "縦", "前Y", "後Y", "円"};
    return table;
}

const text::cTextTable& TargetWords(eTargetWording wording) {
    static const text::cTextTable chara = {"自分", "ターゲット", "システム"};
    static const text::cTextTable item = {"主人公", "ターゲット", "システム"};
    return wording == kWordingItem ? item : chara;
}

// The system target is the last of the three words, so a count of 2 leaves it out without
// renumbering the others.
int TargetChoiceCount(int condKind) { return condKind == kCondSituation ? 2 : 3; }

const text::cTextTable& SituationTexts() {
    static const text::cTextTable table = {
        "左向き",
        "右向き",
        "ブロックに乗っている(ブロックキャラも含む)",
        "画面内にいる",
    };
    return table;
}

namespace {

std::string LetterOrDash(int n, char first) {
    // With first 'A', 1 gives "A" and 26 gives "Z"; 0, negative numbers and 27 upwards give "-".
    if (n < 1 || n >= kFlowIdCount) return "-";
    return std::string(1, static_cast<char>(first + n - 1));
}

}  // namespace

std::string FlowIdText(int id) { return LetterOrDash(id, 'A'); }

std::string FlowGroupText(int group) { return LetterOrDash(group, 'a'); }
