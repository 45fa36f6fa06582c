#pragma once
// The fields of the selected flow on the flow page, as rows in three groups:
// the flow's head (ID, group, timing, test play), beside its conditions, and
// beside its key conditions. Which of them are usable is FlowPageState's.
#include <string_view>
#include <vector>

#include "controls/DialogRow.h"
#include "flow/FlowRecords.h"

std::vector<ctl::cDialogRow<cEdFlow>> FlowHeadRows();
std::vector<ctl::cDialogRow<cEdFlow>> FlowCondRows();
std::vector<ctl::cDialogRow<cEdFlow>> FlowKeyRows();

// The head rows the page enables by FlowPageState, and the timing's.
inline constexpr std::string_view kFlowIdRow = "id";
inline constexpr std::string_view kFlowGroupRow = "group";
inline constexpr std::string_view kFlowTimingRow = "timing";
