#pragma once
// What the parameter dialog of each command kind shows: one row per edited
// value, in dialog order, with its control, label, range and enabling rule.
// A dialog builds its controls from these rows and asks the rules module
// (CommandParamsRules.h) for everything that depends on the current values.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flow/CommandKinds.h"
#include "flow/CommandParamsFields.h"
#include "refs/DatabaseLists.h"
#include "refs/ProjectRefs.h"
#include "text/TextTable.h"

class cEdCommand;

namespace cmd {

enum class eControl : uint8_t {
    kCheck,         // 0 or 1
    kChoice,        // one of `words`; the stored value is min + the word's position
    kNumber,        // min..max
    kTenths,        // min..max in tenths, shown with one decimal
    kRecord,        // a record of `db`, listed from record `min`; record 0, when listed, reads `zeroText`
                    // (empty: its own number and name); numbers shown with `digits` digits
    kGraphic,       // a graphic number min..max with its preview
    kShotParam,     // a formation or movement-type parameter: ShotParamSlot gives its label and range
    kTarget,        // 0 self, 1 target, 2 system: TargetWords of the command's host
    kStatus,        // a row of StatusTable(value of `key`, the target)
    kVariable,      // a variable number; VariableListOf says which list (`key` is the scope)
    kFlag,          // a row of FlagTable(value of `key`, the target)
    kFlagValue,     // a value of the flag chosen in `key`
    kPaletteEntry,  // an entry of the palette chosen in `key`, from 1: PaletteEntryListOf
    kMessageText,   // m_Text: at most kMessageLines lines of kMessageLineChars characters
    kCodeText,      // m_Text: one statement of at most kCodeTextBytes bytes
    kFlowList,      // the button that opens the flow editor on m_Flows
};

inline constexpr int kMessageLineChars = 39;
inline constexpr int kMessageLines = 29;
inline constexpr int kCodeTextBytes = 100;

// True when the row's control is enabled for the command's current values.
using cEnableRule = bool (*)(const cEdCommand&);

// Brings values that depend on others in line (fields cleared or set when a
// selection changes); run after every change a dialog makes.
using cValueRule = void (*)(cEdCommand&);

// What OK checks and settles: nothing when the command is accepted, else the
// message (Shift-JIS) to show while the dialog stays open.
using cConfirmRule = std::optional<std::string> (*)(cEdCommand&);

struct cFieldRow {
    cFieldId field;
    eControl control = eControl::kNumber;
    std::string label;  // Shift-JIS; empty for a field that sits beside its check box or selector
    int32_t min = 0;
    int32_t max = 0;
    const text::cTextTable* words = nullptr;  // kChoice
    eDbList db = eDbList::kAnime;             // kRecord
    std::string zeroText;                     // kRecord
    int digits = 2;                           // kRecord
    cFieldId key;                             // the value that chooses the list (see eControl)
    cEnableRule enabled = nullptr;            // nullptr: always enabled
};

// The rows of a kind's dialog; empty for kinds without one.
const std::vector<cFieldRow>& CommandLayout(eCommandKind kind);

// The row of a field in a kind's dialog; nullptr when the dialog does not show it.
const cFieldRow* FindRow(eCommandKind kind, cFieldId field);

// The notes a kind's dialog shows under its fields (Shift-JIS); some are
// shown only in a character's flows. The distance-over-speed lines are
// separate (CommandParamsSpeed.h).
const std::vector<std::string>& CommandNotes(const cEdCommand& c);

// Applies the value rules of the command's kind (nothing for most kinds).
void ApplyValueRules(cEdCommand& c);

// Runs the checks of OK (the distance-over-speed rule, the code check) and
// settles what OK sets (a message's parallel flag). Nothing when accepted.
std::optional<std::string> ConfirmCommand(cEdCommand& c);

}  // namespace cmd
