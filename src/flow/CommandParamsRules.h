#pragma once
// What a command dialog asks while it runs: whether a row is enabled, which
// list a selector shows, the current label and range of a formation or
// movement-type parameter, and how a changed value propagates.
#include <optional>

#include "flow/CommandParamsLayout.h"
#include "flow/CommandParamsShotTables.h"
#include "flow/StatusTables.h"
#include "refs/PaletteKinds.h"
#include "refs/VarLists.h"

namespace cmd {

bool IsEnabled(const cEdCommand& c, const cFieldRow& row);

// kShotParam rows: the slot of the current formation or movement type.
const cShotParamSlot& ShotParamSlot(const cEdCommand& c, cFieldId field);

// kTarget rows: "自分" in a character's flows, "主人公" in an item's effects.
const text::cTextTable& TargetListOf(const cEdCommand& c);

// kStatus, kFlag and kFlagValue rows.
const std::vector<cStatusRow>& StatusListOf(const cEdCommand& c, const cFieldRow& row);
const std::vector<cFlagRow>& FlagListOf(const cEdCommand& c, const cFieldRow& row);
const cFlagRow* FlagOf(const cEdCommand& c, const cFieldRow& row);  // nullptr outside the table

// kVariable rows: the chosen scope's variables while the scope selector is in
// use, otherwise (a "キャラ変数" status) the eight character variables.
eVarList VariableListOf(const cEdCommand& c, const cFieldRow& row);

// kPaletteEntry rows: the palette and object whose entries are listed;
// nothing while the obtained item is "なし".
struct cPaletteList {
    ePaletteKind palette;
    ePaletteObject object;
};
std::optional<cPaletteList> PaletteEntryListOf(const cEdCommand& c, const cFieldRow& row);

// kGraphic rows: the sample sheet (eSampleSheet) the preview draws from:
// the shot sheet for the shot's graphic, the chosen sheet for "グラフィックの変更".
int GraphicSheetOf(const cEdCommand& c, const cFieldRow& row);

// How many words of a choice row are offered: the palette selectors offer
// the stage palette only outside the common palette's entries.
int OfferedChoices(const cFieldRow& row, bool bInCommonPaletteEntry);

// A value changed by the user: stores it; a newly chosen formation or
// movement type brings its parameter defaults; then the kind's value rules.
void ChangeField(cEdCommand& c, cFieldId field, int32_t value);

}  // namespace cmd
