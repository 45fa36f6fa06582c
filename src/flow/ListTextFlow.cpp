/*
 * Turns flows, basic conditions and key conditions into one-line list texts. CondRowText puts the
 * kind name first, and CondDetails adds the rest by kind, using the operand helpers for status
 * conditions and FlagSetting for state flags.
 */
#include "flow/ListTextFlow.h"

#include "flow/FlowRecords.h"
#include "flow/KeyTables.h"
#include "flow/ListTextFormat.h"
#include "flow/ListTextNames.h"
#include "flow/ListTextOperand.h"
#include "flow/StatusTables.h"

std::string FlowRowText(const cEdFlow& flow) {
    return SjisTextf("×%zu %s %s", flow.m_Commands.size(), FlowGroupText(flow.m_Group).c_str(),
                     FlowIdText(flow.m_ID).c_str());
}

std::string KeyCondRowText(const cEdKeyCond& cond) {
    // Indexed by eKeyMode.
    static const text::cTextTable signs = {"+", "･", "/"};
    // The stored press times survive while "1～∞" is on, so the flag has to be tested before they
    // are shown.
    std::string row =
        cond.m_AnyLength ? SjisTextf("1～∞ ： ") : SjisTextf("%d～%d ： ", cond.m_PressMin, cond.m_PressMax);
    const std::string& sign = signs[cond.m_KeyMode];
    bool anyKey = false;
    for (std::size_t key = 0; key < cond.m_Keys.size(); ++key) {
        if (cond.m_Keys[key] != kKeyPressed) continue;
        // Every pressed key adds its own sign: Z and X under kKeysAny give "Z ･ X ･ ", and the cut
        // after the loop leaves "Z ･ X " with one trailing blank.
        row += KeyShortNames()[static_cast<long long>(key)] + " " + sign + " ";
        anyKey = true;
    }
    // The sign after the last key and its blank go.
    if (anyKey) row.resize(row.size() - sign.size() - 1);
    return row;
}

namespace {

std::string FlagSetting(int target, int flag, int value, const text::cTextTable& targetWords) {
    // A flag without a table row gives a null pointer; both its name and its value word then read
    // as empty.
    const cFlagRow* row = FlagRow(target, flag);
    const std::string& name = row ? row->text : NoName();
    const std::string& word = row ? row->ValueWord(value) : NoName();
    // The system target is shown without a target word, so it returns before targetWords is used.
    if (target == kTargetSystem) return SjisTextf(" %s が %s", name.c_str(), word.c_str());
    return SjisTextf(" %s の %s が %s", targetWords[target].c_str(), name.c_str(), word.c_str());
}

// Everything after the kind name.
std::string CondDetails(const cEdCond& c, const text::cTextTable& targetWords) {
    // The comparison words depend on the kind, so the same m_Op may read differently from one kind
    // to another.
    const std::string& compare = CompareWords(c.m_Kind)[c.m_Op];
    switch (c.m_Kind) {
        case kCondCommonVar:
        case kCondStageVar: {
            // Both variable kinds share one text and differ only in the scope of the name lookup;
            // number 7 shows as "007" before the name.
            const int scope = c.m_Kind == kCondStageVar ? kVarStage : kVarCommon;
            return SjisTextf(" ： 「%s %s」 が %d %s", ThreeDigits(c.m_Number).c_str(),
                             VarName(scope, c.m_Number).c_str(), c.m_Value, compare.c_str());
        }
        case kCondCharaVar:
            return SjisTextf(" ： キャラ変数 「%s」が %d %s", CharaVarWord(c.m_Number).c_str(), c.m_Value,
                             compare.c_str());
        case kCondStatus: {
            // m_Number has two uses here: the variable's number for a variable subject, otherwise
            // the character variable that StatusOperand may need.
            const cOperandText subject = c.m_SubjectType == kSubjectVariable
                                             ? VariableOperand(c.m_VarScope, c.m_Number)
                                             : StatusOperand(c.m_Target, c.m_Status, c.m_Number, targetWords);
            std::string rhs;
            // Each right-hand text brings its own leading blank, because the final format joins
            // subject and right side without one.
            switch (c.m_RhsType) {
                case kRhsRandom:
                    rhs = SjisTextf(" %d～%d", c.m_RandomMin, c.m_RandomMax);
                    break;
                case kRhsStatus:
                    rhs = StatusOperand(c.m_RhsTarget, c.m_RhsStatus, c.m_RhsNumber, targetWords).text;
                    break;
                case kRhsVariable:
                    rhs = VariableOperand(c.m_RhsVarScope, c.m_RhsNumber).text;
                    break;
                default:
                    rhs = SjisTextf(" %d", c.m_Value);
                    break;
            }
            // With picks the ending by the operand's form, so these four must stay in the order of
            // the forms. The percent sign is added whatever the type of the right side.
            return SjisTextf(" ：%s%s%s %s", subject.With({" が", " が", " が", "が"}).c_str(), rhs.c_str(),
                             c.m_Percent ? "%" : "", compare.c_str());
        }
        case kCondStateFlag:
            // For a state flag, m_Status holds the flag and m_Number the value it is compared
            // with, not a variable number.
            return SjisTextf(" ：%s %s", FlagSetting(c.m_Target, c.m_Status, c.m_Number, targetWords).c_str(),
                             compare.c_str());
        case kCondSituation:
            return SjisTextf(" ： %s が %s %s", targetWords[c.m_Target].c_str(), SituationTexts()[c.m_Status].c_str(),
                             compare.c_str());
        case kCondDistance:
            return SjisTextf(" ： %s %d %s", DistanceAxes()[c.m_Direction].c_str(), c.m_Value, compare.c_str());
        default:
            // An unknown kind adds no details, leaving just the kind name.
            return {};
    }
}

}  // namespace

std::string CondRowText(const cEdCond& cond, eTargetWording wording) {
    return CondKindTexts()[cond.m_Kind] + CondDetails(cond, TargetWords(wording));
}
