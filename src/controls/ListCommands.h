#pragma once
// The commands of a record list: which ones a list offers (by its mode), the
// keys that run them while the list has the focus, the texts of its popup
// menu, and running one on a record vector.
#include <cstdint>
#include <string>
#include <vector>

#include "controls/RecordList.h"

namespace ctl {

enum class eListCommand : uint8_t { kCut, kCopy, kPaste, kAppend, kInsert, kClear, kDelete };

// A list either appends and clears records, or inserts and deletes them.
enum class eListMode : uint8_t { kAppendClear, kInsertDelete };

struct cListCommandItem {
    eListCommand command;
    const char* key;  // "Ctrl+X", in the portable key-sequence form
    bool bInMenu;     // shown in the popup menu (append is a key only)
};

// The commands of a list of `mode`, in popup-menu order.
const std::vector<cListCommandItem>& ListCommands(eListMode mode);

// The popup menu's text of a command (Shift-JIS).
std::string ListCommandText(eListCommand command);

// True when the command changes the vector (copy only fills the clipboard).
inline bool ChangesRecords(eListCommand command) { return command != eListCommand::kCopy; }

// Runs a command; false when it was refused (the caller beeps).
template <class T>
bool RunListCommand(eListCommand command, const cListShape& shape, std::vector<T>& v, cListSelection& sel) {
    switch (command) {
        case eListCommand::kCut:
            return CutRecords(shape, v, sel);
        case eListCommand::kCopy:
            return CopyRecords(shape, v, sel);
        case eListCommand::kPaste:
            return PasteRecords(shape, v, sel);
        case eListCommand::kAppend:
            return AppendRecord(shape, v, sel);
        case eListCommand::kInsert:
            return InsertRecord(shape, v, sel);
        case eListCommand::kClear:
            return ClearRecords(shape, v, sel);
        case eListCommand::kDelete:
            return DeleteRecords(shape, v, sel);
    }
    return false;
}

}  // namespace ctl
