/*
 * Maps a command kind to its extra dialog panel, with kNone for unlisted kinds.
 */
#include "flow/CommandPanels.h"

eCommandPanel ExtraPanelOf(eCommandKind kind) {
    switch (kind) {
        case kCmdRunCode:
            return eCommandPanel::kCode;
        case kCmdMessage:
            return eCommandPanel::kVariableLists;
        default:
            return eCommandPanel::kNone;
    }
}
