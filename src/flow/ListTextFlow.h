#pragma once
// One-line texts of the flow editor's lists of flows, basic conditions and
// key conditions. Display only: rebuilt on every redraw, never stored.
// Shift-JIS.
#include <string>

#include "flow/CondTables.h"

class cEdFlow;
class cEdCond;
class cEdKeyCond;

// "×3 - A": number of commands, group letter, ID letter.
std::string FlowRowText(const cEdFlow& flow);

// "1～∞ ： Z ･ X ": press times, then the pressed keys joined by the sign of
// the key mode. Released keys are not shown.
std::string KeyCondRowText(const cEdKeyCond& cond);

// The kind name and what the condition tests. `wording` chooses the target
// words: "自分" in a character's lists, "主人公" in an item's.
std::string CondRowText(const cEdCond& cond, eTargetWording wording);
