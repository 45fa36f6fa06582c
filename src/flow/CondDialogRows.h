#pragma once
// A condition kind's dialog in the rows every dialog is built from: each row
// of the kind's layout becomes a dialog row named after its field, stored
// through the condition's value rules, with its lists and ranges following
// the condition; a list stores its position from the list's first value.
#include <string>
#include <vector>

#include "controls/DialogRow.h"
#include "flow/CondEdit.h"
#include "flow/CondTables.h"

namespace cond {

using cCondDialogRow = ctl::cDialogRow<cEdCond>;

// The name of the row of `field`.
std::string RowIdOf(eCondField field);

// The rows of `kind`'s dialog, its targets worded for the list's owner.
std::vector<cCondDialogRow> CondDialogRows(int kind, eTargetWording wording);

}  // namespace cond
