#pragma once
// Status, state-flag and system-flag tables shared by the status conditions
// and the status operations. Texts are Shift-JIS.
#include <cstdint>
#include <string>
#include <vector>

#include "text/TextTable.h"

// Character statuses (target self or target); the ones rules branch on.
enum eCharaStatus : int {
    kStatusCharaVar = 0,
    kStatusHP = 1,
    kStatusSP = 2,
    kStatusMaxHP = 3,
    kStatusMaxSP = 4,
    kStatusCharaID = 5,
    kStatusZ = 6,
    kStatusMark = 7,
};

struct cStatusRow {
    std::string text;
    int32_t valueMin, valueMax;      // the status value
    int32_t operandMin, operandMax;  // what an operand may be
    bool percentInConds;             // "％で指定" in status conditions (percent of the maximum)
    bool percentInOps;               // "％で指定" in status operations
};

const std::vector<cStatusRow>& CharaStatuses();
const std::vector<cStatusRow>& SystemStatuses();

// The table for a target (0 self, 1 target, 2 system).
const std::vector<cStatusRow>& StatusTable(int target);

// The row of a status; nullptr when the index is outside its table.
const cStatusRow* StatusRow(int target, int status);

// Percent marks always come from the character row of the same index, also
// when the target is the system.
bool PercentInConds(int status);
bool PercentInOps(int status);

// A state flag or system flag and the words of its values.
struct cFlagRow {
    std::string text;
    text::cTextTable values;
    int firstValue;  // value of the first word: 1 for "巨大化", else 0

    // The word of a stored value; empty outside the row.
    const std::string& ValueWord(int value) const { return values[value - firstValue]; }
    int LastValue() const { return firstValue + static_cast<int>(values.Size()) - 1; }
};

// The words of the system flags "横スクロール" and "縦スクロール", which are
// also the stage's scroll modes: 0 follow the player, 1 auto-scroll.
const text::cTextTable& ScrollModes();

const std::vector<cFlagRow>& StateFlags();   // targets self and target
const std::vector<cFlagRow>& SystemFlags();  // target system

// The flag table for a target.
const std::vector<cFlagRow>& FlagTable(int target);

// The row of a flag; nullptr when the index is outside its table.
const cFlagRow* FlagRow(int target, int flag);

// The texts of a status or flag table, as a selector lists them.
template <class T>
std::vector<std::string> RowTexts(const std::vector<T>& rows) {
    std::vector<std::string> texts;
    for (const T& row : rows) texts.push_back(row.text);
    return texts;
}
