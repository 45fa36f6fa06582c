#pragma once
// One-line texts of command lists (a flow's commands and an item's effects):
// how long the command runs, its kind name and a summary of its settings,
// "P-10 ◆ ウエイト ◆". Display only. Shift-JIS.
#include <string>

class cEdCommand;

std::string CommandRowText(const cEdCommand& command);
