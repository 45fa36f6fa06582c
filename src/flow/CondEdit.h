#pragma once
// The rules of the condition dialogs (one per condition kind): the defaults
// of a new condition, which controls each dialog shows with which lists and
// ranges, which of them are enabled for the current values, and how a change
// propagates. The dialogs are also those of the appearance-condition lists.
#include <cstdint>
#include <string>
#include <vector>

#include "flow/CommandParamsRules.h"
#include "flow/CondRecord.h"
#include "flow/StatusTables.h"
#include "text/TextTable.h"

namespace cond {

enum class eCondField : uint8_t {
    kSubjectType,
    kVarScope,
    kTarget,
    kStatus,
    kNumber,
    kOp,
    kRhsType,
    kValue,
    kRandomMin,
    kRandomMax,
    kRhsTarget,
    kRhsStatus,
    kRhsVarScope,
    kRhsNumber,
    kPercent,
    kDirection,
};

enum class eCondControl : uint8_t {
    kChoice,     // one of `words`, stored as its position
    kNumber,     // a spin edit in RangeOf
    kCheck,      // 0 or 1
    kTarget,     // TargetWords of the list's owner, the first TargetChoiceCount of the kind
    kStatus,     // a row of StatusListOf
    kVariable,   // a variable of VariableListOf, stored by its number
    kFlag,       // a row of FlagListOf
    kFlagValue,  // a value of FlagOf
};

using cCondRule = bool (*)(const cEdCond&);

struct cCondRow {
    eCondField field;
    eCondControl control;
    std::string label;                        // Shift-JIS; a check box's own text
    const text::cTextTable* words = nullptr;  // kChoice
    cCondRule enabled = nullptr;              // nullptr: always enabled
};

// A condition of `kind` as its dialog starts it.
cEdCond NewCond(int kind);

// The controls of a kind's dialog, in dialog order; empty for kinds without one.
const std::vector<cCondRow>& CondLayout(int kind);

int32_t GetField(const cEdCond& c, eCondField field);

// Whether the control of `field` is enabled for the current values (false
// when the kind's dialog does not show it).
bool IsEnabled(const cEdCond& c, eCondField field);

struct cValueRange {
    int32_t min;
    int32_t max;
};

// kNumber rows: the constant and the distance have fixed ranges; the
// constant and the random bounds of a status condition take the operand
// range of the chosen status.
cValueRange RangeOf(const cEdCond& c, eCondField field);

// kVariable rows (the subject's or the right side's number): the chosen
// scope's variables, or the eight character variables.
eVarList VariableListOf(const cEdCond& c, eCondField field);

// kStatus rows: the table of the side's target.
const std::vector<cStatusRow>& StatusListOf(const cEdCond& c, eCondField field);

// kFlag and kFlagValue rows of kind 5: the state flags for self and target,
// the system flags for the system; the chosen flag (nullptr outside its table).
const std::vector<cFlagRow>& FlagListOf(const cEdCond& c);
const cFlagRow* FlagOf(const cEdCond& c);

// Keeps every enabled value where its control can show it (a status, flag or
// value inside its list, a number inside its range) and clears "％で指定"
// where the status has no percent form. Disabled values stay as stored. Run
// when a dialog opens and after each change.
void ApplyValueRules(cEdCond& c);

// A value chosen in the dialog: stored, then the value rules.
void ChangeField(cEdCond& c, eCondField field, int32_t value);

}  // namespace cond
