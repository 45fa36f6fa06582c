/*
 * Supplies the word lists for the choice rows of the command dialogs, one function per list. With
 * a choice that starts at 0, a word's position is the value kept in the command, so inserting or
 * reordering words changes what existing commands mean. Some positions are also compared in code:
 * in SummonTypes word 1 removes blocks, and in SummonFactionTypes word 2 enables the faction
 * number.
 */
#include "flow/CommandParamsWords.h"

namespace cmd {

// Each table is a local static, built on the first call and the same object ever after. The rules
// depend on this, as they recognise ItemPalettes and SummonPalettes by address. The variadic part
// lets the words contain commas between them.
#define QV_WORDS(name, ...)                                  \
    const text::cTextTable& name() {                         \
        static const text::cTextTable table = {__VA_ARGS__}; \
        return table;                                        \
    }

// The lists below are in stored order. In both palette lists the stage palette has to stay last,
// because OfferedChoices hides it by shortening the count.
QV_WORDS(MoveDirections, "前", "後", "左", "右", "前Y", "後Y", "上", "下", "左上", "左下", "右上", "右下", "入力方向")
QV_WORDS(CircleRotations, "右回り", "左回り", "左向きなら右回り、右向きなら左回り",
         "左向きなら左回り、右向きなら右回り")
QV_WORDS(StraightDirTypes, "方向で指定", "目標座標で指定")
QV_WORDS(MoveTargetTypes, "配置位置からの相対座標", "相対座標", "絶対座標", "画面座標")
QV_WORDS(StraightSpeedTypes, "時間と速度を指定", "時間と距離を指定", "速度と距離を指定")
QV_WORDS(CircleSpeedTypes, "時間を指定", "速度を指定")
QV_WORDS(DistanceUnits, "(hbl)で指定", "(dot)で指定")
QV_WORDS(WarpDirTypes, "方向と距離で指定", "ターゲットからの方向と距離で指定", "目標座標で指定")
QV_WORDS(WarpTargetTypes, "相対座標", "絶対座標", "画面座標")

QV_WORDS(ItemPalettes, "なし", "コモンパレット", "ステージパレット")
QV_WORDS(SummonPalettes, "コモンパレット", "ステージパレット")
QV_WORDS(SummonTypes, "ブロックを召喚", "ブロックを消す", "ブロックがなければ召喚、ブロックがあれば消す")
QV_WORDS(SummonFactionTypes, "パレットの設定に準ずる", "使用者と同じ", "番号で指定")

QV_WORDS(FacingChoices, "左を向く", "右を向く", "ターゲットがいる方を向く", "ターゲットがいる方の逆を向く",
         "最後にブロックが当たった方を向く", "最後にブロックが当たった方の逆を向く")
QV_WORDS(JumpTypes, "高さがキーで調節できない", "高さがキーで調節できる(主人公のみ有効)",
         "慣性移動速度に応じて高さを決定(主人公のみ有効)")
QV_WORDS(FlowOperations, "開始", "終了", "一時停止", "再開", "削除", "永久停止")
QV_WORDS(FlowOperationTargets, "このフロー", "このフロー以外全て", "IDで指定")
QV_WORDS(FlowIds, "-", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
         "T", "U", "V", "W", "X", "Y", "Z")
QV_WORDS(StageClearMoves, "次のステージへ", "番号で指定", "ワールドクリア")
QV_WORDS(MessagePositions, "画面中央に表示", "自分の上に表示", "自分の下に表示", "自分の中心に表示", "主人公の上に表示",
         "主人公の下に表示", "主人公の中心に表示", "画面座標で指定", "ステージ座標で指定")
QV_WORDS(DisplayTimes, "進行キーが押されるまで表示", "ステージ終了まで表示", "時間で指定")
QV_WORDS(TargetChoices, "主人公", "自分", "最も近いキャラ", "キャラ(キャラIDで指定)")
QV_WORDS(TargetRanges, "全範囲（画面内のキャラ優先）", "全範囲", "画面内のみ")
QV_WORDS(StatusSubjectTypes, "ステータス", "変数")
QV_WORDS(VarScopes, "コモン変数", "ステージ変数")
QV_WORDS(StatusOperators, "＝", "＋", "－", "×", "÷", "÷ X の余り", "X ％")
QV_WORDS(OperandTypes, "定数", "乱数", "ステータス", "変数")
QV_WORDS(PercentModes, "通常の計算", "最大値に対する％で指定", "現在値に対する％で指定")
QV_WORDS(GraphicSheets, "ブロック", "キャラ", "アイテム", "ショット", "専用bmp")
QV_WORDS(EffectPositions, "画面中央に表示", "キャラの中心に表示", "主人公の中心に表示", "画面座標で指定",
         "ステージ座標で指定")
QV_WORDS(EffectRunTypes, "通常実行", "反転実行", "往復実行")
QV_WORDS(BackgroundActions, "表示", "非表示", "反転(表示⇔非表示)")
QV_WORDS(ChangeFlowsOperations, "追加", "変更", "削除")
QV_WORDS(ChangeFlowsIds, "全て削除", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P",
         "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z")

#undef QV_WORDS

}  // namespace cmd
