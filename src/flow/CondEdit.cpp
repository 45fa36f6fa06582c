/*
 * Holds the rules of the condition dialogs as one list of rows per kind and applies them to a
 * condition. A row ties a field to its control and, where needed, to a rule that enables it; a
 * member table leads from the field to the record's storage. ChangeField stores a value, then
 * ApplyValueRules walks the kind's rows and limits each enabled value to what its list or range
 * allows. Those lists and ranges are computed from the condition's current values, so the order of
 * the rows matters.
 */
#include "flow/CondEdit.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <type_traits>
#include <variant>

#include "flow/CommandParamsWords.h"
#include "flow/CondTables.h"
#include "text/Sjis.h"

namespace cond {
namespace {

using F = eCondField;
using C = eCondControl;

constexpr int32_t kBig = 999999;
constexpr cValueRange kConstantRange{-kBig, kBig};
constexpr cValueRange kDistanceRange{0, 40};  // hbl
constexpr cValueRange kCharaVarRange{1, 8};

bool SubjectIsStatus(const cEdCond& c) { return c.m_SubjectType == kSubjectStatus; }
bool SubjectIsVariable(const cEdCond& c) { return c.m_SubjectType == kSubjectVariable; }
// The system has a status table of its own, so the same status number there does not mean a
// character variable.
bool IsCharaVar(int target, int status) { return target != kTargetSystem && status == kStatusCharaVar; }
bool RhsIs(const cEdCond& c, eRhsType type) { return c.m_RhsType == type; }

// The subject's number is a variable's, or a character variable's when the
// status is "キャラ変数"; the same on the right side.
bool SubjectNumberOn(const cEdCond& c) {
    return SubjectIsVariable(c) || (SubjectIsStatus(c) && IsCharaVar(c.m_Target, c.m_Status));
}
bool RhsNumberOn(const cEdCond& c) {
    return RhsIs(c, kRhsVariable) || (RhsIs(c, kRhsStatus) && IsCharaVar(c.m_RhsTarget, c.m_RhsStatus));
}
// "％で指定" is a percent of the maximum, which only HP and SP have.
bool PercentOn(const cEdCond& c) { return SubjectIsStatus(c) && PercentInConds(c.m_Status); }

// Gives CondLayout something to return by reference for a kind outside the table.
const std::vector<cCondRow>& NoRows() {
    static const std::vector<cCondRow> rows;
    return rows;
}

// A row with its label.
cCondRow Row(F field, C control, std::string_view label, const text::cTextTable* words = nullptr,
             cCondRule enabled = nullptr) {
    return {field, control, text::Sjis(label), words, enabled};
}

// A cCondRule is a plain function pointer and cannot carry the type to compare with, so each
// right-side type has its own function.
bool RhsConstantOn(const cEdCond& c) { return RhsIs(c, kRhsConstant); }
bool RhsRandomOn(const cEdCond& c) { return RhsIs(c, kRhsRandom); }
bool RhsStatusOn(const cEdCond& c) { return RhsIs(c, kRhsStatus); }
bool RhsVariableOn(const cEdCond& c) { return RhsIs(c, kRhsVariable); }

// A kind given no rows here keeps an empty list.
std::array<std::vector<cCondRow>, kCondKindCount> BuildLayouts() {
    std::array<std::vector<cCondRow>, kCondKindCount> t;
    auto op = [](int kind) { return Row(F::kOp, C::kChoice, "判定", &CompareWords(kind)); };
    // The three variable kinds share their rows; they differ in the label of the number and in the
    // comparison words of their kind.
    for (int kind : {kCondCommonVar, kCondStageVar, kCondCharaVar}) {
        t[static_cast<std::size_t>(kind)] = {
            Row(F::kNumber, C::kVariable, kind == kCondCharaVar ? "キャラ変数" : "変数"),
            Row(F::kValue, C::kNumber, "値"),
            op(kind),
        };
    }
    // The type rows decide which of the others are enabled: with a constant on the right side, the
    // random, status and variable rows of that side are all disabled.
    t[kCondStatus] = {
        Row(F::kSubjectType, C::kChoice, "比較するもの", &cmd::StatusSubjectTypes()),
        Row(F::kTarget, C::kTarget, "対象", nullptr, SubjectIsStatus),
        Row(F::kStatus, C::kStatus, "ステータス", nullptr, SubjectIsStatus),
        Row(F::kVarScope, C::kChoice, "変数の種類", &cmd::VarScopes(), SubjectIsVariable),
        Row(F::kNumber, C::kVariable, "変数", nullptr, SubjectNumberOn),
        Row(F::kRhsType, C::kChoice, "比較する相手", &cmd::OperandTypes()),
        Row(F::kValue, C::kNumber, "定数", nullptr, RhsConstantOn),
        Row(F::kRandomMin, C::kNumber, "乱数の最小", nullptr, RhsRandomOn),
        Row(F::kRandomMax, C::kNumber, "乱数の最大", nullptr, RhsRandomOn),
        Row(F::kRhsTarget, C::kTarget, "相手の対象", nullptr, RhsStatusOn),
        Row(F::kRhsStatus, C::kStatus, "相手のステータス", nullptr, RhsStatusOn),
        Row(F::kRhsVarScope, C::kChoice, "相手の変数の種類", &cmd::VarScopes(), RhsVariableOn),
        Row(F::kRhsNumber, C::kVariable, "相手の変数", nullptr, RhsNumberOn),
        Row(F::kPercent, C::kCheck, "％で指定", nullptr, PercentOn),
        op(kCondStatus),
    };
    // The fields are reused here: the flag's number sits in the status field and the value to
    // compare with in the number field, not in kValue.
    t[kCondStateFlag] = {
        Row(F::kTarget, C::kTarget, "対象"),
        Row(F::kStatus, C::kFlag, "フラグ"),
        Row(F::kNumber, C::kFlagValue, "値"),
        op(kCondStateFlag),
    };
    t[kCondSituation] = {
        Row(F::kTarget, C::kTarget, "対象"),
        Row(F::kStatus, C::kChoice, "状況", &SituationTexts()),
        op(kCondSituation),
    };
    t[kCondDistance] = {
        Row(F::kDirection, C::kChoice, "方向", &DistanceAxes()),
        Row(F::kValue, C::kNumber, "距離(hbl)"),
        op(kCondDistance),
    };
    return t;
}

// Returns nullptr when the kind's dialog has no row for the field, which IsEnabled reports as
// disabled.
const cCondRow* FindRow(int kind, eCondField field) {
    const std::vector<cCondRow>& rows = CondLayout(kind);
    auto it = std::find_if(rows.begin(), rows.end(), [&](const cCondRow& r) { return r.field == field; });
    return it == rows.end() ? nullptr : &*it;
}

// The member behind each field, in the order of eCondField.
using cMember = std::variant<uint8_t cEdCond::*, int16_t cEdCond::*, int32_t cEdCond::*>;
const std::array<cMember, 16> kMembers = {
    &cEdCond::m_SubjectType, &cEdCond::m_VarScope,  &cEdCond::m_Target,    &cEdCond::m_Status,
    &cEdCond::m_Number,      &cEdCond::m_Op,        &cEdCond::m_RhsType,   &cEdCond::m_Value,
    &cEdCond::m_RandomMin,   &cEdCond::m_RandomMax, &cEdCond::m_RhsTarget, &cEdCond::m_RhsStatus,
    &cEdCond::m_RhsVarScope, &cEdCond::m_RhsNumber, &cEdCond::m_Percent,   &cEdCond::m_Direction,
};

// kDirection is 15, so 16 members are expected. This compares the count only; the matching order
// has to be kept by hand, and a field placed after kDirection needs this line changed too.
static_assert(kMembers.size() == static_cast<std::size_t>(F::kDirection) + 1);

const cMember& MemberOf(eCondField field) { return kMembers[static_cast<std::size_t>(field)]; }

// Limits the value to the member's own type before the cast. In a one-byte field 300 is stored as
// 255 and -1 as 0, where a bare cast would wrap them to 44 and 255.
void SetField(cEdCond& c, eCondField field, int32_t v) {
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(c.*member)>;
            c.*member =
                static_cast<T>(std::clamp<int32_t>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        },
        MemberOf(field));
}

// How many entries the list of a choice-like control offers.
int ChoiceCount(const cEdCond& c, const cCondRow& row) {
    switch (row.control) {
        case C::kChoice:
            return static_cast<int>(row.words->Size());
        case C::kCheck:
            return 2;
        case C::kTarget:
            return TargetChoiceCount(c.m_Kind);
        case C::kStatus:
            return static_cast<int>(StatusListOf(c, row.field).size());
        case C::kFlag:
            return static_cast<int>(FlagListOf(c).size());
        // Numbers, variables and flag values are limited in KeepInside itself and never ask for a
        // count.
        default:
            return 0;
    }
}

// Brings one enabled control's value inside what it can show.
void KeepInside(cEdCond& c, const cCondRow& row) {
    int32_t value = GetField(c, row.field);
    switch (row.control) {
        case C::kNumber: {
            cValueRange range = RangeOf(c, row.field);
            SetField(c, row.field, std::clamp(value, range.min, range.max));
            return;
        }
        // Only character variables have fixed bounds here, so 0 becomes 1 and 12 becomes 8. The
        // number of a common or stage variable stays as stored.
        case C::kVariable:
            if (VariableListOf(c, row.field) == eVarList::kChara) {
                SetField(c, row.field, std::clamp(value, kCharaVarRange.min, kCharaVarRange.max));
            }
            return;
        // A flag outside its table has no value list to limit to, so the number is left alone.
        case C::kFlagValue:
            if (const cFlagRow* flag = FlagOf(c))
                SetField(c, row.field, std::clamp(value, flag->firstValue, flag->LastValue()));
            return;
        default:
            // Positions run from 0 to the count less one; a check box has two, so 5 becomes 1. For
            // an empty list the inner maximum keeps the upper bound at 0, because std::clamp must
            // not get an upper bound below the lower one.
            SetField(c, row.field, std::clamp(value, 0, std::max(ChoiceCount(c, row) - 1, 0)));
            return;
    }
}

}  // namespace

cEdCond NewCond(int kind) {
    cEdCond c;
    c.m_Kind = static_cast<uint8_t>(kind);
    switch (kind) {
        case kCondCommonVar:
        case kCondStageVar:
        case kCondCharaVar:
            c.m_Number = 1;
            break;
        // Both sides get a number at once, so whichever is switched to a variable later starts
        // from variable 1.
        case kCondStatus:
            c.m_Number = 1;
            c.m_RhsNumber = 1;
            break;
        case kCondStateFlag:
            c.m_Status = 1;
            break;
        case kCondDistance:
            c.m_Value = 10;
            break;
        default:
            break;
    }
    return c;
}

// The table is built at the first call and not changed afterwards, so references to its rows stay
// valid; the dialog rows rely on this.
const std::vector<cCondRow>& CondLayout(int kind) {
    static const std::array<std::vector<cCondRow>, kCondKindCount> layouts = BuildLayouts();
    return kind >= 0 && kind < kCondKindCount ? layouts[static_cast<std::size_t>(kind)] : NoRows();
}

int32_t GetField(const cEdCond& c, eCondField field) {
    return std::visit([&](auto member) { return static_cast<int32_t>(c.*member); }, MemberOf(field));
}

bool IsEnabled(const cEdCond& c, eCondField field) {
    const cCondRow* row = FindRow(c.m_Kind, field);
    return row && (!row->enabled || row->enabled(c));
}

// The constant and both random bounds share one range.
cValueRange RangeOf(const cEdCond& c, eCondField /*field*/) {
    if (c.m_Kind == kCondDistance) return kDistanceRange;
    if (c.m_Kind != kCondStatus || !SubjectIsStatus(c)) return kConstantRange;
    // The status on the left sets the range even for the right side's bounds. A status without a
    // row in its table falls back to -999999 to 999999.
    const cStatusRow* row = StatusRow(c.m_Target, c.m_Status);
    return row ? cValueRange{row->operandMin, row->operandMax} : kConstantRange;
}

eVarList VariableListOf(const cEdCond& c, eCondField field) {
    bool bRhs = field == F::kRhsNumber;
    if (c.m_Kind == kCondCommonVar) return eVarList::kCommon;
    if (c.m_Kind == kCondStageVar) return eVarList::kStage;
    bool bVariable = bRhs ? RhsIs(c, kRhsVariable) : SubjectIsVariable(c);
    // In a status condition, a side that is not a variable needs a number only for the
    // character-variable status, so it gets the character list, as does the character-variable
    // kind.
    if (c.m_Kind != kCondStatus || !bVariable) return eVarList::kChara;
    // Scope 1 selects the stage variables; any other value selects the common ones.
    return (bRhs ? c.m_RhsVarScope : c.m_VarScope) == 1 ? eVarList::kStage : eVarList::kCommon;
}

const std::vector<cStatusRow>& StatusListOf(const cEdCond& c, eCondField field) {
    return StatusTable(field == F::kRhsStatus ? c.m_RhsTarget : c.m_Target);
}

const std::vector<cFlagRow>& FlagListOf(const cEdCond& c) { return FlagTable(c.m_Target); }

const cFlagRow* FlagOf(const cEdCond& c) { return FlagRow(c.m_Target, c.m_Status); }

void ApplyValueRules(cEdCond& c) {
    // Rows in dialog order: a target comes before the status, flag or value
    // whose list it chooses.
    for (const cCondRow& row : CondLayout(c.m_Kind)) {
        // Later rows see values already limited. If a new target has only five statuses, a stored
        // 9 becomes 4 first, and the constant is then limited by the range of status 4.
        if (!row.enabled || row.enabled(c)) KeepInside(c, row);
    }
    // The loop skips a disabled check box, so a percent left over from an earlier status has to be
    // cleared separately.
    if (c.m_Kind == kCondStatus && !PercentOn(c)) c.m_Percent = 0;
}

// The first step limits the value only to its member's type; the dialog's own limits come from the
// rules, which may also move values of other rows.
void ChangeField(cEdCond& c, eCondField field, int32_t value) {
    SetField(c, field, value);
    ApplyValueRules(c);
}

}  // namespace cond
