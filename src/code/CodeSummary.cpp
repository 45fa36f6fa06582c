/*
 * Builds the help texts for the statement language on first use and keeps them in function-local
 * statics, so the returned references stay valid and the conversion to Shift-JIS runs once. The
 * summary takes its example lines from ExampleStatements, so both lists agree.
 */
#include "code/CodeSummary.h"

#include "text/Sjis.h"

namespace code {

const std::vector<std::string>& ExampleStatements() {
    // Plain ASCII, which reads the same in Shift-JIS, so these need no conversion.
    static const std::vector<std::string> examples = {"hp = hp + 10", "sys.time = tg.v3", "C5 = rand(0,5)"};
    return examples;
}

const std::vector<std::string>& LanguageSummary() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> summary;
        for (const char* line : {
                 "オブジェクト：　my(自分)　tg(ターゲット)　pl(主人公)　sys(システム)　※myは省略可",
                 "ステータス(キャラ)：　v1～v8(キャラ変数)　hp　sp　mhp(最大HP)　msp(最大SP)　cid(キャラID)",
                 "　　z(Z座標)　mark(マーク番号)　sight(視界)　power(体当たり威力)　imp(体当たり衝撃)",
                 "　　def(防御力)　impd(衝撃耐性)　stop(止まりやすさ)　getsc(獲得スコア)",
                 "ステータス(システム)：　time(残り時間)　scrlx(横スクロール速度)　scrly(縦スクロール速度)",
                 "　　score(スコア)　life(残り人数)",
                 "変数：　C1～255(コモン変数)　S1～255(ステージ変数)",
                 "演算子：　=　+　-　*　/　%　　※演算子と値の間は半角スペースで区切る",
                 "関数：　rand(最小値,最大値)",
             }) {
            summary.push_back(text::Sjis(line));
        }
        // Numbers the examples from 1: the first line reads "(例1) hp = hp + 10".
        int n = 0;
        for (const std::string& example : ExampleStatements())
            summary.push_back(text::Sjis("(例") + std::to_string(++n) + ") " + example);
        return summary;
    }();
    return lines;
}

const std::string& OverflowWarning() {
    static const std::string warning =
        text::Sjis("※計算過程で値が-2147483648～2147483647の範囲を超えると正常な結果が得られません！");
    return warning;
}

}  // namespace code
