// Dialog rows of the kinds kept in m_Params ("フローの操作" .. "BGMの再生",
// and the item kind "フローの変更") and of the code statement.
#include <algorithm>

#include "code/CodeCheck.h"
#include "flow/CommandParamsLayoutRows.h"
#include "flow/CommandParamsWords.h"
#include "flow/CommandRecord.h"
#include "flow/FlowEdit.h"
#include "flow/StatusTables.h"

namespace cmd::layout {
namespace {

// Flow operation: the ID only for "IDで指定".
constexpr int kFlowById = 2;
// The choice is in Param(1) and the ID it unlocks in Param(2); for the other targets the ID row is
// disabled but its value is kept.
constexpr cEnableRule kFlowIdOn = [](const cEdCommand& c) { return ParamValue(c, 1) == kFlowById; };

// Stage clear: the number only for "番号で指定", X and Y only with the warp.
constexpr int kStageByNumber = 1;
constexpr cEnableRule kStageNumberOn = [](const cEdCommand& c) { return ParamValue(c, 0) == kStageByNumber; };
constexpr cEnableRule kWorldWarpOn = [](const cEdCommand& c) { return ParamValue(c, 2) != 0; };

// Message. Erasing a message leaves only the ID in use.
enum eMessageParam {
    // These are indexes into the command's params, not a sequence of steps. The indexes left out,
    // such as 3, 4 and 7, are written as plain numbers in the message rows, so an index must be
    // checked against both places before it is used for something new.
    kMsgPosition = 0,
    kMsgX = 1,
    kMsgY = 2,
    kMsgDisplayTime = 6,
    kMsgPause = 8,
    kMsgVariables = 9,
    kMsgAutoUpdate = 11,
    kMsgUseId = 12,
    kMsgErase = 15,
};
// Positions 7 and 8 of the word list are the ones that take X and Y; the others leave the
// coordinate rows disabled. Reordering MessagePositions would break this test.
constexpr int kScreenCoordinates = 7;
constexpr int kStageCoordinates = 8;
constexpr int kUntilAdvanceKey = 0;
constexpr int kUntilStageEnd = 1;
constexpr int kForATime = 2;
// Most of the message rules start from this one, so that ticking the erase box disables their rows
// in one go.
bool Shown(const cEdCommand& c) { return ParamValue(c, kMsgErase) == 0; }
constexpr cEnableRule kShownOn = [](const cEdCommand& c) { return Shown(c); };
constexpr cEnableRule kMsgCoordinatesOn = [](const cEdCommand& c) {
    int32_t position = ParamValue(c, kMsgPosition);
    return Shown(c) && (position == kScreenCoordinates || position == kStageCoordinates);
};
// Following the screen is offered both for a message shown until the stage ends and for a timed
// one, but not while waiting for the advance key.
constexpr cEnableRule kMsgFollowOn = [](const cEdCommand& c) {
    return Shown(c) && ParamValue(c, kMsgDisplayTime) != kUntilAdvanceKey;
};
// Also used for the pause row: only a timed message leaves the pause to the user, as kMessageRule
// fixes it for the other two display times.
constexpr cEnableRule kMsgTimedOn = [](const cEdCommand& c) {
    return Shown(c) && ParamValue(c, kMsgDisplayTime) == kForATime;
};
// Updating only makes sense for text that contains variables, so it depends on the variable check
// box as well as on the message being shown.
constexpr cEnableRule kMsgAutoUpdateOn = [](const cEdCommand& c) { return Shown(c) && ParamValue(c, kMsgVariables); };
constexpr cEnableRule kMsgIntervalOn = [](const cEdCommand& c) { return Shown(c) && ParamValue(c, kMsgAutoUpdate); };
// Does not ask whether the message is shown, because erasing needs the ID to find its message.
constexpr cEnableRule kMsgIdOn = [](const cEdCommand& c) { return ParamValue(c, kMsgUseId) != 0; };
// Waiting for the advance key always pauses the game; a message shown until
// the stage ends never does.
constexpr cValueRule kMessageRule = [](cEdCommand& c) {
    // Display time 0 forces the pause to 1 and 1 forces it to 0; with 2 neither line applies and
    // the user's own setting stays.
    int32_t displayTime = ParamValue(c, kMsgDisplayTime);
    if (displayTime == kUntilAdvanceKey) SetField(c, Param(kMsgPause), 1);
    if (displayTime == kUntilStageEnd) SetField(c, Param(kMsgPause), 0);
};

// A message that pauses the game never runs in parallel.
constexpr cConfirmRule kMessageConfirm = [](cEdCommand& c) -> std::optional<std::string> {
    // Relies on the pause already settled by kMessageRule: waiting for the key gives pause 1 and
    // so parallel 0, while showing until the stage ends gives pause 0 and parallel 1. The message
    // dialog has no row for the flag, so this is where it is set. It never refuses the command.
    c.m_Parallel = ParamValue(c, kMsgPause) ? 0 : 1;
    return std::nullopt;
};

// The statement must pass the checker.
constexpr cConfirmRule kCodeConfirm = [](cEdCommand& c) -> std::optional<std::string> {
    // The command is left unchanged; when the check fails, the checker's own message is returned
    // and keeps the dialog open.
    cCodeResult result = CheckCode(c.m_Text);
    if (result.m_bOk) return std::nullopt;
    return result.m_Message;
};

// Set target: the character ID only while restricted to one.
constexpr cEnableRule kCharaIdOn = [](const cEdCommand& c) { return ParamValue(c, 8) != 0; };

// Status operation: the left side is a status (0) or a variable (1); the
// right side a constant (0), a random number (1), a status (2) or a variable (3).
enum eStatusOpParam {
    // Indexes into the params. The left and right sides each have a type, scope, number, target
    // and status, but not at a constant distance from each other, so one side's index can't be
    // worked out from the other's.
    kOpLeftType = 0,
    kOpLeftScope = 1,
    kOpLeftNumber = 2,
    kOpLeftTarget = 3,
    kOpLeftStatus = 4,
    kOpRightType = 6,
    kOpRightScope = 10,
    kOpRightNumber = 11,
    kOpRightTarget = 12,
    kOpRightStatus = 13,
};
constexpr int kSideStatus = 0;
constexpr int kSideVariable = 1;
constexpr int kOperandConstant = 0;
constexpr int kOperandRandom = 1;
constexpr int kOperandStatus = 2;
constexpr int kOperandVariable = 3;
// The system has its own status list, so a status number means something only together with its
// target. That is why the rules below rule out this target before they compare a status with HP,
// SP or the character variable.
constexpr int kTargetSystem = 2;

bool LeftIsCharaStatus(const cEdCommand& c) {
    return ParamValue(c, kOpLeftType) == kSideStatus && ParamValue(c, kOpLeftTarget) != kTargetSystem;
}
// The status alone is not enough: after the target changes to the system, the same number picks a
// row of another list and must not count as HP or SP.
bool LeftIsHpOrSp(const cEdCommand& c) {
    int32_t status = ParamValue(c, kOpLeftStatus);
    return LeftIsCharaStatus(c) && (status == kStatusHP || status == kStatusSP);
}
bool RightIs(const cEdCommand& c, int type) { return ParamValue(c, kOpRightType) == type; }

constexpr cEnableRule kLeftStatusOn = [](const cEdCommand& c) { return ParamValue(c, kOpLeftType) == kSideStatus; };
constexpr cEnableRule kLeftVariableOn = [](const cEdCommand& c) { return ParamValue(c, kOpLeftType) == kSideVariable; };
// The number is a variable's, or a character variable's when the status is "キャラ変数".
constexpr cEnableRule kLeftNumberOn = [](const cEdCommand& c) {
    return kLeftVariableOn(c) || (LeftIsCharaStatus(c) && ParamValue(c, kOpLeftStatus) == kStatusCharaVar);
};
constexpr cEnableRule kConstantOn = [](const cEdCommand& c) { return RightIs(c, kOperandConstant); };
constexpr cEnableRule kRandomOn = [](const cEdCommand& c) { return RightIs(c, kOperandRandom); };
constexpr cEnableRule kRightStatusOn = [](const cEdCommand& c) { return RightIs(c, kOperandStatus); };
constexpr cEnableRule kRightVariableOn = [](const cEdCommand& c) { return RightIs(c, kOperandVariable); };
// Mirrors the rule of the left side, but the right side has four operand types, so a constant or
// random operand also leaves the number disabled.
constexpr cEnableRule kRightNumberOn = [](const cEdCommand& c) {
    return RightIs(c, kOperandVariable) ||
           (RightIs(c, kOperandStatus) && ParamValue(c, kOpRightTarget) != kTargetSystem &&
            ParamValue(c, kOpRightStatus) == kStatusCharaVar);
};
// HP and SP take the percent mode; other statuses "％で指定" where their row
// allows it (looked up by index even for system statuses).
constexpr cEnableRule kPercentOn = [](const cEdCommand& c) {
    return !LeftIsHpOrSp(c) && PercentInOps(ParamValue(c, kOpLeftStatus));
};
constexpr cEnableRule kPercentModeOn = [](const cEdCommand& c) { return LeftIsHpOrSp(c); };
// The option concerns an invincible character on the left side, so it is disabled for variables
// and for the system.
constexpr cEnableRule kInvincibleOn = [](const cEdCommand& c) { return LeftIsCharaStatus(c); };

// Status operation 2: a flag of the target's table and one of its values.
// When the target (or flag) changes, a selection beyond the new list is kept
// inside it, as the selectors show it.
constexpr cValueRule kStatusOp2Rule = [](cEdCommand& c) {
    // The table must have at least one row, as std::clamp needs an upper bound that is not below
    // the lower one and the row is indexed right after.
    const std::vector<cFlagRow>& flags = FlagTable(ParamValue(c, 0));
    // Clamping selects the last row when the list got shorter: flag 7 in a table of 5 rows becomes
    // 4, while flag 3 stays.
    int32_t flag = std::clamp(ParamValue(c, 1), 0, static_cast<int32_t>(flags.size()) - 1);
    const cFlagRow& row = flags[static_cast<std::size_t>(flag)];
    SetField(c, Param(1), flag);
    // The value is checked after the flag because its range belongs to the chosen row. If that row
    // allows 1..3, a stored 0 becomes 1 and a 5 becomes 3.
    SetField(c, Param(2), std::clamp(ParamValue(c, 2), row.firstValue, row.LastValue()));
};

// Picture: the ID only while "ピクチャーID" is on.
constexpr cEnableRule kPictureIdOn = [](const cEdCommand& c) { return ParamValue(c, 12) != 0; };

// Change flows (items): 0 add, 1 change, 2 delete.
constexpr int kFlowsAdd = 0;
constexpr int kFlowsDelete = 2;
// The two rules overlap: adding needs only the flows, deleting only the ID, and changing needs
// both, so operation 1 enables the ID and the flow button together.
constexpr cEnableRule kDeleteIdOn = [](const cEdCommand& c) { return ParamValue(c, 0) != kFlowsAdd; };
constexpr cEnableRule kFlowButtonOn = [](const cEdCommand& c) { return ParamValue(c, 0) != kFlowsDelete; };
// "変更" replaces the flows of the chosen ID, so every flow it brings takes
// that ID, whatever was chosen while its flows were edited.
constexpr cConfirmRule kChangeFlowsConfirm = [](cEdCommand& c) -> std::optional<std::string> {
    // Rewrites the command's own flows when OK is pressed, after the last edit, so that a choice
    // of ID made later than the flows still reaches them. It makes no test of the operation itself
    // and never refuses.
    ApplyForcedId(c.m_Flows, ChangeFlowsContext(c));
    return std::nullopt;
};

// Takes the index of the X offset and lays out five params around it, from three before to one
// after. An argument of 4 fills params 1..5, which leaves Param(0) for the record and 6 onwards
// for the caller's own rows. The argument must be at least 3, or the first index would be
// negative.
cRows PlaceRows(int offsetIndex) {
    return {
        Choice(Param(offsetIndex - 3), "表示位置", EffectPositions()),
        Number(Param(offsetIndex - 2), "座標X(bl)", 0, 511),
        Number(Param(offsetIndex - 1), "座標Y(bl)", 0, 511),
        Number(Param(offsetIndex), "表示位置のズレX(dot)", -999, 999),
        Number(Param(offsetIndex + 1), "表示位置のズレY(dot)", -999, 999),
    };
}

// The character and screen effects use params 0..2 in the same way and differ only in the database
// list, so a change here reaches both dialogs.
cRows EffectRunRows(eDbList db) {
    return {
        Record(Param(0), "", db, 0, "なし"),
        Choice(Param(1), "実行タイプ", EffectRunTypes()),
        Check(Param(2), "ループ実行"),
    };
}

}  // namespace

void AddParamLayouts(cLayoutTable& t) {
    t[kCmdFlowOp].rows = {
        Choice(Param(0), "操作", FlowOperations()),
        Choice(Param(1), "操作対象", FlowOperationTargets()),
        Choice(Param(2), "ID", FlowIds(), kFlowIdOn),
    };

    // Two independent pairs: the choice in Param(0) unlocks the stage number, and the check box in
    // Param(2) unlocks X and Y. A stage clear can use both at once.
    t[kCmdStageClear].rows = {
        Choice(Param(0), "ステージの移行", StageClearMoves()), Number(Param(1), "番号", 1, 99, kStageNumberOn),
        Check(Param(2), "ワールドマップ上のワープ"),           Number(Param(3), "X", 0, 999, kWorldWarpOn),
        Number(Param(4), "Y", 0, 999, kWorldWarpOn),
    };

    // This duration lives in Param(0) and may be 0, unlike the common time field that TimeRows
    // edits, which starts at 1.
    t[kCmdGameWait].rows = {Number(Param(0), "実行時間(1/10s)", 0, 999)};

    // The erase box and the message ID are the rows that stay usable while erasing, as they don't
    // depend on Shown. The interval comes last because it is Param(16), although it belongs to the
    // automatic update in Param(11). Rows with an empty label sit beside the control before them.
    t[kCmdMessage].rows = {
        Special(Cmd(kText), eControl::kMessageText, "", kShownOn),
        Choice(Param(kMsgPosition), "表示位置", MessagePositions(), kShownOn),
        Number(Param(kMsgX), "座標X(bl)", 0, 20, kMsgCoordinatesOn),
        Number(Param(kMsgY), "座標Y(bl)", 0, 15, kMsgCoordinatesOn),
        Number(Param(3), "表示位置のズレX(dot)", -999, 999, kShownOn),
        Number(Param(4), "表示位置のズレY(dot)", -999, 999, kShownOn),
        Check(Param(5), "画面からはみ出ないように自動調整", kShownOn),
        Choice(Param(kMsgDisplayTime), "表示時間", DisplayTimes(), kShownOn),
        Number(Param(7), "時間(1/10s)", 1, 9999, kMsgTimedOn),
        Check(Param(kMsgPause), "一時停止", kMsgTimedOn),
        Check(Param(kMsgVariables), "#C1～255. でコモン変数、 #S1～255. でステージ変数を表示", kShownOn),
        Check(Param(10), "画面に追従する（スクロールしても位置が変わらない）", kMsgFollowOn),
        Check(Param(kMsgAutoUpdate), "自動で更新（変数の変化に対応）", kMsgAutoUpdateOn),
        Check(Param(kMsgUseId), "メッセージID"),
        Number(Param(13), "", 0, 999, kMsgIdOn),
        Check(Param(14), "ウインドウの表示", kShownOn),
        Check(Param(kMsgErase), "メッセージの消去(メッセージIDが非設定なら消去は失敗)"),
        Number(Param(16), "更新間隔（1/60s）", 1, 9999, kMsgIntervalOn),
    };
    // The value rule keeps the pause in line while the dialog is open, and the confirm rule
    // derives the parallel flag from it on OK; with only one of them the two could disagree.
    t[kCmdMessage].valueRule = kMessageRule;
    t[kCmdMessage].confirmRule = kMessageConfirm;
    t[kCmdMessage].notes = Notes({
        "オプション：　最大桁数 z p",
        "(例1) #C1.　…　コモン変数1番を表示",
        "(例2) #C1_3z.　…　最大桁数3。最大桁数に満たない場合0で埋まる",
        "(例3) #C1_3zp.　…　正の値なら「+」符号を表示",
        "☆同一IDのメッセージと今回のメッセージを入れ替える",
    });

    // The character ID number has no label because it sits beside its check box in Param(8), which
    // also enables it.
    t[kCmdSetTarget].rows = {
        Choice(Param(0), "対象", TargetChoices()),
        Number(Param(1), "対象勢力", 0, 7),
        Check(Param(2), "全勢力"),
        Choice(Param(3), "対象範囲", TargetRanges()),
        Check(Param(4), "自分は対象外"),
        Check(Param(5), "無敵（ショットが当たる）キャラは対象外"),
        Check(Param(6), "無敵（ショットがすり抜ける）キャラは対象外"),
        Check(Param(7), "ブロックキャラは対象外"),
        Check(Param(8), "対象キャラID"),
        Number(Param(9), "", 0, 99, kCharaIdOn),
    };

    // The rows read as a statement: left side, operator, right side, then options. Both sides hold
    // rows for every type they can take, and the rules enable those that fit. The keyed rows get
    // their list from another param, so the left status list follows the target in Param(3) and
    // the variable list the scope in Param(1).
    t[kCmdStatusOp].rows = {
        Choice(Param(kOpLeftType), "", StatusSubjectTypes()),
        Choice(Param(kOpLeftScope), "", VarScopes(), kLeftVariableOn),
        Keyed(Param(kOpLeftNumber), eControl::kVariable, "", Param(kOpLeftScope), kLeftNumberOn),
        Special(Param(kOpLeftTarget), eControl::kTarget, "", kLeftStatusOn),
        Keyed(Param(kOpLeftStatus), eControl::kStatus, "", Param(kOpLeftTarget), kLeftStatusOn),
        Choice(Param(5), "", StatusOperators()),
        Choice(Param(kOpRightType), "", OperandTypes()),
        Number(Param(7), "", -999999, 999999, kConstantOn),
        Number(Param(8), "", -999999, 999999, kRandomOn),
        Number(Param(9), "", -999999, 999999, kRandomOn),
        Choice(Param(kOpRightScope), "", VarScopes(), kRightVariableOn),
        Keyed(Param(kOpRightNumber), eControl::kVariable, "", Param(kOpRightScope), kRightNumberOn),
        Special(Param(kOpRightTarget), eControl::kTarget, "", kRightStatusOn),
        Keyed(Param(kOpRightStatus), eControl::kStatus, "", Param(kOpRightTarget), kRightStatusOn),
        Check(Param(14), "％で指定", kPercentOn),
        Choice(Param(15), "", PercentModes(), kPercentModeOn),
        Check(Param(16), "キャラの頭上にバーを表示"),
        Check(Param(17), "対象キャラ（左辺）が無敵なら無効", kInvincibleOn),
    };

    // Each selector feeds the next: the target picks the flag table, and the flag picks the list
    // of values. Changing an early one can therefore make the later ones point outside their
    // lists.
    t[kCmdStatusOp2].rows = {
        Special(Param(0), eControl::kTarget, ""),
        Keyed(Param(1), eControl::kFlag, "", Param(0)),
        Keyed(Param(2), eControl::kFlagValue, "", Param(1)),
    };
    // Brings the flag and then the value back into range after such a change, so the later
    // selectors always have an entry to show.
    t[kCmdStatusOp2].valueRule = kStatusOp2Rule;
    t[kCmdStatusOp2].notes = Notes({"※「飛行」の変更は主人公のみ有効"});

    // The entry list depends on the palette chosen in Param(0), and entries count from 1.
    t[kCmdObtainItem].rows = {
        Choice(Param(0), "", SummonPalettes()),
        Keyed(Param(1), eControl::kPaletteEntry, "", Param(0)),
    };
    t[kCmdObtainItem].notes = Notes({
        "※このコマンドで「フローの変更」コマンドを含んだアイテムを取得させた直後は\nそのアイテムによって追加されたフロ"
        "ーに対して"
        "「フローの操作」コマンドが実行できません！（1/10s後なら問題なく操作できます）",
    });
    // The note is about running this command in a character's flows, so CommandNotes returns an
    // empty list for every other host.
    t[kCmdObtainItem].bNotesInFlowsOnly = true;

    t[kCmdChangeGraphic].rows = {
        Choice(Param(0), "", GraphicSheets()),
        Special(Param(1), eControl::kGraphic, "グラフィック", nullptr, 1, 119),
        Number(Param(2), "ズレ", -999, 999),
    };

    // Record 0 is listed with its own number and name, since the text for it is empty. The nullptr
    // means always enabled and is there only to reach the last argument, which shows numbers with
    // three digits instead of two.
    t[kCmdChangeAnimeSet].rows = {Record(Param(0), "", eDbList::kAnimeSet, 0, "", nullptr, 3)};
    // Starts at record 1, so unlike the common animation row it offers no entry for none.
    t[kCmdRunAnime].rows = {Record(Param(0), "", eDbList::kAnime, 1, "")};

    // Record 0 stands for erasing the effect, not for an empty choice. The position rows take
    // params 1..5 between the record and the scale in Param(6).
    t[kCmdRunEffect].rows = Join({
        {Record(Param(0), "", eDbList::kEffect, 0, "エフェクトの消去")},
        PlaceRows(4),
        {Number(Param(6), "表示倍率(%)", 1, 1000), Check(Param(7), "一時停止")},
    });

    t[kCmdRunCharaEffect].rows = EffectRunRows(eDbList::kCharaEffect);
    t[kCmdRunScreenEffect].rows = EffectRunRows(eDbList::kScrEffect);

    // Shares params 0..5 with the effect dialog, but from 6 on the meanings differ: the scale is
    // Param(7) here and Param(6) there, so code for one can't read the other.
    t[kCmdShowPicture].rows = Join({
        {Record(Param(0), "", eDbList::kPicture, 0, "ピクチャーの消去(ID非設定なら全消去)")},
        PlaceRows(4),
        {
            Check(Param(6), "キャラより手前に表示"),
            Number(Param(7), "表示倍率(%)", 1, 1000),
            Choice(Param(8), "表示時間", DisplayTimes()),
            Number(Param(9), "時間(1/10s)", 1, 9999),
            Check(Param(10), "一時停止"),
            Check(Param(11), "画面に追従する（スクロールしても位置が変わらない）"),
            Check(Param(12), "ピクチャーID"),
            Number(Param(13), "", 0, 999, kPictureIdOn),
        },
    });
    t[kCmdShowPicture].notes = Notes({"☆同一IDのピクチャーと入替"});

    // Rows are listed left to right, two to a source line; the first four are the colour and its
    // percentage, and none of them depends on another.
    t[kCmdScreenColour].rows = {
        Number(Param(0), "R", 0, 255),   Number(Param(1), "G", 0, 255),
        Number(Param(2), "B", 0, 255),   Number(Param(3), "%", 0, 100),
        Check(Param(4), "元の色に戻す"), Number(Param(5), "変更に要する時間(1/10s)", 0, 999),
        Check(Param(6), "瞬間表示"),     Number(Param(7), "瞬間表示回数", 1, 99),
    };

    t[kCmdChangeBackground].rows = {
        Number(Param(0), "背景番号", 1, 8),
        Choice(Param(1), "", BackgroundActions()),
    };

    // The record is in Param(0), not in the common sound field, and starts at 1 because a command
    // that plays a sound has no use for none. The shared check box row is reused with a label of
    // its own.
    t[kCmdPlaySound].rows = {
        Record(Param(0), "", eDbList::kSound, 1, ""),
        SoundOnScreenOnly("キャラが画面外なら再生しない"),
    };

    // Record 0 stops the music, so the one command both starts and stops it.
    t[kCmdPlayBgm].rows = {
        Record(Param(0), "", eDbList::kBgm, 0, "BGMの停止"),
        Check(Param(1), "ループ再生"),
    };

    // The statement is kept in the same text field as a message, but with its own control and
    // limit, and OK accepts it only when kCodeConfirm does.
    t[kCmdRunCode].rows = {Special(Cmd(kText), eControl::kCodeText, "")};
    t[kCmdRunCode].confirmRule = kCodeConfirm;

    t[kCmdChangeFlows].rows = {
        Choice(Param(0), "操作", ChangeFlowsOperations()),
        Choice(Param(1), "削除ID", ChangeFlowsIds(), kDeleteIdOn),
        Special(Cmd(kFlows), eControl::kFlowList, "フローの設定", kFlowButtonOn),
    };
    // Without this, flows edited before the ID was chosen would keep the ID they were given at
    // that time.
    t[kCmdChangeFlows].confirmRule = kChangeFlowsConfirm;
}

}  // namespace cmd::layout
