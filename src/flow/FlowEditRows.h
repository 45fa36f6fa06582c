#pragma once
// The lines the flow editor's four lists and the item's effect list show:
// one per record, the flows numbered, and the extra line after the last
// record where rows can be inserted or pasted at the end. Shift-JIS.
#include <string>
#include <vector>

#include "flow/CondTables.h"

class cEdFlow;
class cEdCond;
class cEdKeyCond;
class cEdCommand;

// The extra last line: 64 '-'.
const std::string& ExtraLine();

// "01 ×3 - A": the line number, zero-padded to the digits of the number of
// flows, before each flow row.
std::vector<std::string> FlowListLines(const std::vector<cEdFlow>& flows);
std::vector<std::string> CondListLines(const std::vector<cEdCond>& conds, eTargetWording wording);
std::vector<std::string> KeyCondListLines(const std::vector<cEdKeyCond>& keyConds);
std::vector<std::string> CommandListLines(const std::vector<cEdCommand>& commands);
