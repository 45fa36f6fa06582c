#pragma once
// Builders for the layout tables; used only by the CommandParamsLayout*.cpp
// files, one per group of kinds. Labels are written as UTF-8 literals.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "flow/CommandParamsLayout.h"

namespace cmd::layout {

using cRows = std::vector<cFieldRow>;

struct cKindLayout {
    cRows rows;
    cValueRule valueRule = nullptr;
    cConfirmRule confirmRule = nullptr;
    std::vector<std::string> notes;  // Shift-JIS
    bool bNotesInFlowsOnly = false;  // hidden in an item's effect list
};
using cLayoutTable = std::array<cKindLayout, kCmdKindCount>;

cFieldRow Check(cFieldId field, std::string_view label, cEnableRule enabled = nullptr);
cFieldRow Number(cFieldId field, std::string_view label, int32_t min, int32_t max, cEnableRule enabled = nullptr);
cFieldRow Choice(cFieldId field, std::string_view label, const text::cTextTable& words, cEnableRule enabled = nullptr,
                 int32_t first = 0);
cFieldRow Record(cFieldId field, std::string_view label, eDbList db, int32_t first, std::string_view zeroText,
                 cEnableRule enabled = nullptr, int digits = 2);
// Controls whose list or range follows other values (targets, statuses,
// variables, flags, palette entries, texts, graphics).
cFieldRow Special(cFieldId field, eControl control, std::string_view label, cEnableRule enabled = nullptr,
                  int32_t min = 0, int32_t max = 0);
cFieldRow Keyed(cFieldId field, eControl control, std::string_view label, cFieldId key, cEnableRule enabled = nullptr);

// The command's own fields, shared by many dialogs.
cFieldRow Time(cEnableRule enabled = nullptr);
cFieldRow TimePerClone(cEnableRule enabled = nullptr);
cFieldRow Parallel();
cFieldRow Anime(cEnableRule enabled = nullptr);
cFieldRow Sound();
cFieldRow SoundOnScreenOnly(std::string_view label = "使用者が画面外なら再生しない");

// Dialog notes from UTF-8 literals.
std::vector<std::string> Notes(std::initializer_list<std::string_view> utf8Lines);

// The rows of several groups, in order.
cRows Join(std::initializer_list<cRows> parts);

// Values of the command for the enabling rules.
inline int32_t MoveValue(const cEdCommand& c, eMoveField f) { return GetField(c, Move(f)); }
inline int32_t ShotValue(const cEdCommand& c, eShotField f) { return GetField(c, Shot(f)); }
inline int32_t ParamValue(const cEdCommand& c, int index) { return GetField(c, Param(index)); }

void AddMoveLayouts(cLayoutTable& table);   // wait .. jump, warp
void AddShotLayouts(cLayoutTable& table);   // shot, sword, summons
void AddParamLayouts(cLayoutTable& table);  // the kinds kept in m_Params, and the code text

}  // namespace cmd::layout
