#pragma once
// A command's dialog in the rows every dialog is built from: each row of its
// kind's layout becomes a dialog row named after its field and bound to it
// through the command's value rules, with its lists, ranges and label
// following the working copy. A dialog longer than a small screen continues
// in further columns.
#include <string>
#include <vector>

#include "controls/DialogRow.h"
#include "flow/CommandParamsLayout.h"
#include "flow/CommandRecord.h"

namespace cmd {

using cCommandRow = ctl::cDialogRow<cEdCommand>;

struct cCommandPage {
    std::vector<cCommandRow> rows;
    int columns = 1;
};

// The name of the row of `field`: its group and number ("p11", "s2").
std::string RowIdOf(cFieldId field);

// The page of `kind`'s dialog; in an entry of the common palette some
// choices are not offered.
cCommandPage CommandPage(eCommandKind kind, bool bInCommonPaletteEntry);

}  // namespace cmd
