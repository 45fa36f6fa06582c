// Rows of the kinds that keep their settings in m_Params, m_Text or the
// warp's movement record, "フローの操作" to "コードの実行", and the item's
// "フローの変更". Parameter numbers are those of each kind's layout.
#include "flow/CommandParamsWords.h"
#include "flow/CommandRecord.h"
#include "flow/CondRecord.h"
#include "flow/CondTables.h"
#include "flow/ListTextFormat.h"
#include "flow/ListTextKinds.h"
#include "flow/ListTextNames.h"
#include "flow/ListTextOperand.h"
#include "flow/ListTextTime.h"
#include "flow/StatusTables.h"
#include "refs/DatabaseLists.h"

namespace {

// "表示時間" of messages and pictures.
enum eDisplayTime { kShowUntilKey = 0, kShowUntilStageEnd = 1, kShowForTime = 2 };

// "操作対象" of the flow operation.
constexpr int kFlowOpById = 2;

// "設定タイプ" of the warp.
constexpr int kWarpToCoordinates = 2;

// Command rows always name the owner "自分", also in an item's effects.
const text::cTextTable& CommandTargetWords() { return TargetWords(kWordingChara); }

// A message or picture shown until a key is pressed runs for a time no one
// can tell; one shown until the stage ends runs on in parallel.
std::string DisplayPrefix(const cEdCommand& c, int displayTime, int time) {
    if (displayTime == kShowUntilStageEnd) return FixedPrefix("P-∞");
    if (displayTime == kShowForTime) return TimePrefix(c, time);
    return FixedPrefix("?");
}

cRowParts FlowOpRow(const cEdCommand& c) {
    std::string details =
        SjisTextf(" %s %s", cmd::FlowOperations()[c.Param(0)].c_str(), cmd::FlowOperationTargets()[c.Param(1)].c_str());
    if (c.Param(1) == kFlowOpById) details += "(" + FlowIdText(c.Param(2)) + ")";
    return {TimePrefix(c, 0), details};
}

// Parameters: 6 display time, 7 time, 15 erase.
cRowParts MessageRow(const cEdCommand& c) {
    if (c.Param(15)) return {FixedPrefix("P-0"), SjisTextf(" メッセージの消去")};
    return {DisplayPrefix(c, c.Param(6), c.Param(7)), " " + c.m_Text};
}

std::string WarpDetails(const cEdCommand& c) {
    const cEdMove& m = MoveOf(c);
    std::string details = SjisTextf(" %s", cmd::WarpDirTypes()[m.m_DirType].c_str());
    if (m.m_DirType == kWarpToCoordinates) {
        return details +
               SjisTextf(" %s (%d,%d)", cmd::WarpTargetTypes()[m.m_TargetType].c_str(), m.m_TargetX, m.m_TargetY);
    }
    return details + SjisTextf(" %s 距%d", cmd::MoveDirections()[m.m_Dir].c_str(), m.m_Distance);
}

// "ステータスの操作": the left side (0 type, 1 scope, 2 number, 3 whose,
// 4 status), 5 the operator, the right side (6 type, 7 constant, 8 and 9
// random bounds, 10 scope, 11 number, 12 whose, 13 status), 14 percent.
std::string StatusOpDetails(const cEdCommand& c) {
    const text::cTextTable& whose = CommandTargetWords();
    const cOperandText left = c.Param(0) == kSubjectVariable ? VariableOperand(c.Param(1), c.Param(2))
                                                             : StatusOperand(c.Param(3), c.Param(4), c.Param(2), whose);
    std::string right;
    switch (c.Param(6)) {
        case kRhsRandom:
            right = SjisTextf(" %d～%d", c.Param(8), c.Param(9));
            break;
        case kRhsStatus:
            right = StatusOperand(c.Param(12), c.Param(13), c.Param(11), whose).text;
            break;
        case kRhsVariable:
            right = VariableOperand(c.Param(10), c.Param(11)).text;
            break;
        default:
            right = SjisTextf(" %d", c.Param(7));
            break;
    }
    return left.With({" を", "を", " を", "を"}) + SjisTextf(" %s", cmd::StatusOperators()[c.Param(5)].c_str()) +
           right + (c.Param(14) ? "%" : "");
}

// "ステータスの操作2": which flag of whom is set to which value.
std::string FlagOpDetails(const cEdCommand& c) {
    const int target = c.Param(0);
    const cFlagRow* row = FlagRow(target, c.Param(1));
    const std::string& flag = row ? row->text : NoName();
    const std::string& value = row ? row->ValueWord(c.Param(2)) : NoName();
    if (target == kTargetSystem) return SjisTextf(" %s を %s にする", flag.c_str(), value.c_str());
    return SjisTextf(" %s の %s を %s にする", CommandTargetWords()[target].c_str(), flag.c_str(), value.c_str());
}

std::string ObtainItemDetails(const cEdCommand& c) {
    return SjisTextf(" 「%s %s」", ThreeDigits(c.Param(1)).c_str(),
                     PaletteEntryName(c.Param(0), kPaletteItems, c.Param(1)).c_str());
}

// "キャラエフェクトの実行" and "画面エフェクトの実行".
cRowParts KindEffectRow(const cEdCommand& c, const std::string& name, long long runTime) {
    std::string details;
    if (c.Param(0) == 0) {
        details = SjisTextf(" なし");
    } else {
        details = " " + name;
        if (c.Param(1) != 0) details += " " + cmd::EffectRunTypes()[c.Param(1)];
        if (c.Param(2)) details += SjisTextf(" ループ実行");
    }
    return {TimePrefix(c, runTime), details};
}

// Parameters: 0..2 red, green, blue, 3 percent, 4 back to normal, 5 time,
// 6 flash, 7 number of flashes.
cRowParts ScreenColourRow(const cEdCommand& c) {
    const bool flash = c.Param(6) != 0;
    const long long time = flash ? static_cast<long long>(c.Param(5)) * c.Param(7) : c.Param(5);
    if (c.Param(4)) return {TimePrefix(c, time), SjisTextf(" 元に戻す")};
    std::string details = SjisTextf(" R%d G%d B%d %d%%", c.Param(0), c.Param(1), c.Param(2), c.Param(3));
    if (flash) details += SjisTextf(" 瞬間表示 × %d", c.Param(7));
    return {TimePrefix(c, time), details};
}

}  // namespace

cRowParts ParamKindRow(const cEdCommand& c) {
    const int p0 = c.Param(0);
    switch (c.Kind()) {
        case kCmdFlowOp:
            return FlowOpRow(c);
        case kCmdGameWait:
            return {TimePrefix(c, p0), {}};
        case kCmdMessage:
            return MessageRow(c);
        case kCmdWarp:
            return {TimePrefix(c, 0), WarpDetails(c)};
        case kCmdSetTarget:
            return {TimePrefix(c, 0), " " + cmd::TargetChoices()[p0]};
        case kCmdStatusOp:
            return {TimePrefix(c, 0), StatusOpDetails(c)};
        case kCmdStatusOp2:
            return {TimePrefix(c, 0), FlagOpDetails(c)};
        case kCmdObtainItem:
            return {TimePrefix(c, c.m_Time), ObtainItemDetails(c)};
        case kCmdChangeAnimeSet:
            return {TimePrefix(c, 0), " " + DatabaseName(eDbList::kAnimeSet, p0)};
        case kCmdRunAnime:
            return {TimePrefix(c, AnimeRunTime(p0)), " " + DatabaseName(eDbList::kAnime, p0)};
        case kCmdRunEffect:
            if (p0 == 0) return {FixedPrefix("P-0"), SjisTextf(" エフェクトの消去")};
            return {TimePrefix(c, EffectRunTime(p0)), " " + DatabaseName(eDbList::kEffect, p0)};
        case kCmdRunCharaEffect:
            return KindEffectRow(c, DatabaseName(eDbList::kCharaEffect, p0), CharaEffectRunTime(p0, c.Param(1)));
        case kCmdRunScreenEffect:
            return KindEffectRow(c, DatabaseName(eDbList::kScrEffect, p0), ScrEffectRunTime(p0, c.Param(1)));
        case kCmdShowPicture:  // 8 display time, 9 time
            if (p0 == 0) return {FixedPrefix("P-0"), SjisTextf(" ピクチャーの消去")};
            return {DisplayPrefix(c, c.Param(8), c.Param(9)), " " + DatabaseName(eDbList::kPicture, p0)};
        case kCmdScreenColour:
            return ScreenColourRow(c);
        case kCmdChangeBackground:
            return {TimePrefix(c, 0), SjisTextf(" %d番 を %s", p0, cmd::BackgroundActions()[c.Param(1)].c_str())};
        case kCmdPlaySound:
            return {TimePrefix(c, 0), " " + DatabaseName(eDbList::kSound, p0)};
        case kCmdPlayBgm:
            return {TimePrefix(c, 0), " " + DatabaseName(eDbList::kBgm, p0)};
        case kCmdRunCode:
            return {TimePrefix(c, 0), " " + c.m_Text};
        default:
            return {TimePrefix(c, 0), {}};  // stage clear, change graphic, the item's change flows
    }
}
