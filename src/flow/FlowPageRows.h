#pragma once
// The fields of the selected flow on the flow page, as rows in three groups:
// the flow's head (ID, group, timing, test play), beside its conditions, and
// beside its key conditions. Which of them are usable is FlowPageState's.
#include <vector>

#include "controls/DialogRow.h"
#include "flow/FlowRecords.h"

std::vector<ctl::cDialogRow<cEdFlow>> FlowHeadRows();
std::vector<ctl::cDialogRow<cEdFlow>> FlowCondRows();
std::vector<ctl::cDialogRow<cEdFlow>> FlowKeyRows();

// Positions of the head rows the page enables by FlowPageState.
inline constexpr std::size_t kFlowIdRow = 0;
inline constexpr std::size_t kFlowGroupRow = 1;
