/*
 * Answers the questions a running command dialog has about its rows and carries a changed value
 * into the command. Most answers follow row.key, the field on which a row's list depends, and read
 * that field's present value; some also look up the row that edits the key field. Formation and
 * movement type go through one small table that ties each selection to its three parameters.
 * Nothing is cached, so an answer holds until the next ChangeField.
 */
#include "flow/CommandParamsRules.h"

#include "flow/CommandParamsWords.h"
#include "flow/CommandRecord.h"
#include "flow/CondTables.h"
#include "refs/SampleSheets.h"

namespace cmd {
namespace {

// The shot parameters of a row, and the table that labels them.
struct cShotParamGroup {
    // The three parameter fields must be consecutive in eShotField, since ShotParamSlot finds the
    // slot by subtracting this one.
    eShotField first;
    eShotField selection;
    const cShotParamRow& (*row)(int);
    // Stores the selection and loads its parameter defaults in one step.
    void (*select)(cEdShot&, int);
};
constexpr cShotParamGroup kShotParamGroups[] = {
    {kShotFormParam1, kShotFormation, FormationRow, SelectFormation},
    {kShotMoveParam1, kShotMoveType, ShotMoveTypeRow, SelectShotMoveType},
};

// The group whose selection `field` is, where the dialog shows its parameters
// (the sword keeps its sword type in the movement-type field).
const cShotParamGroup* SelectionGroup(const cEdCommand& c, cFieldId field) {
    // The sword has no kShotMoveParam1 row, so a new sword type finds no group and is stored as a
    // plain field; otherwise it would be taken for a movement type and overwrite the parameters.
    for (const cShotParamGroup& group : kShotParamGroups) {
        if (field == Shot(group.selection) && FindRow(c.Kind(), Shot(group.first))) return &group;
    }
    return nullptr;
}

const cFieldRow* KeyRow(const cEdCommand& c, const cFieldRow& row) { return FindRow(c.Kind(), row.key); }

}  // namespace

bool IsEnabled(const cEdCommand& c, const cFieldRow& row) { return !row.enabled || row.enabled(c); }

// Returns a reference in every case; the static empty slot stands in for fields that are no shot
// parameter, and its Used() is false.
const cShotParamSlot& ShotParamSlot(const cEdCommand& c, cFieldId field) {
    static const cShotParamSlot unused;
    if (field.group != eGroup::kShot) return unused;
    for (const cShotParamGroup& group : kShotParamGroups) {
        // For kShotMoveParam3 the movement group gives slot 2. A field of the other group falls
        // outside 0 to 2 and is passed over.
        int slot = field.index - group.first;
        if (slot >= 0 && slot < 3)
            return group.row(GetField(c, Shot(group.selection))).paramSlots[static_cast<std::size_t>(slot)];
    }
    return unused;
}

const text::cTextTable& TargetListOf(const cEdCommand& c) {
    return TargetWords(c.m_Host == kHostItem ? kWordingItem : kWordingChara);
}

const std::vector<cStatusRow>& StatusListOf(const cEdCommand& c, const cFieldRow& row) {
    return StatusTable(GetField(c, row.key));
}

const std::vector<cFlagRow>& FlagListOf(const cEdCommand& c, const cFieldRow& row) {
    return FlagTable(GetField(c, row.key));
}

// Takes two steps: the value row's key is the flag field, and the flag row's own key is the field
// that chooses the flag table. Both values are needed to find the row.
const cFlagRow* FlagOf(const cEdCommand& c, const cFieldRow& row) {
    const cFieldRow* flagRow = KeyRow(c, row);
    if (!flagRow) return nullptr;
    return FlagRow(GetField(c, flagRow->key), GetField(c, row.key));
}

// A disabled scope selector still holds a value, so its enabling is tested before that value is
// used.
eVarList VariableListOf(const cEdCommand& c, const cFieldRow& row) {
    const cFieldRow* scope = KeyRow(c, row);
    if (!scope || !IsEnabled(c, *scope)) return eVarList::kChara;
    return GetField(c, row.key) == 0 ? eVarList::kCommon : eVarList::kStage;
}

// The two palette selectors count differently, as the item one has "なし" in front. Subtracting
// brings an item choice to the numbering of the summon palettes before the comparison with
// kPaletteStage.
std::optional<cPaletteList> PaletteEntryListOf(const cEdCommand& c, const cFieldRow& row) {
    const cFieldRow* selector = KeyRow(c, row);
    if (!selector) return std::nullopt;
    int32_t palette = GetField(c, row.key);
    if (selector->words == &ItemPalettes()) {
        if (palette == kItemPaletteNone) return std::nullopt;
        palette -= kItemPaletteCommon;  // the item palettes start with "なし"
    }
    // Items are the default because they serve the item obtained from a shot or sword as well as
    // the item summon.
    ePaletteObject object = kPaletteItems;
    if (c.Kind() == kCmdSummonBlock) object = kPaletteBlocks;
    if (c.Kind() == kCmdSummonChara) object = kPaletteCharas;
    return cPaletteList{palette == kPaletteStage ? kPaletteStage : kPaletteCommon, object};
}

int GraphicSheetOf(const cEdCommand& c, const cFieldRow& row) {
    return row.field.group == eGroup::kShot ? kSheetShot : GetField(c, Param(0));
}

// The stage palette is the last word of both selectors, so offering one word fewer hides it: 3
// becomes 2 for items, 2 becomes 1 for summons. The selectors are recognised by the address of
// their word table, not by its contents.
int OfferedChoices(const cFieldRow& row, bool bInCommonPaletteEntry) {
    if (!row.words) return 0;
    int count = static_cast<int>(row.words->Size());
    bool bPaletteSelector = row.words == &ItemPalettes() || row.words == &SummonPalettes();
    return bPaletteSelector && bInCommonPaletteEntry ? count - 1 : count;
}

// A grouped selection must not be stored with SetField first: the select function compares with
// the old value and would then see no change and skip the defaults. Value rules run last so that
// they work on the final values.
void ChangeField(cEdCommand& c, cFieldId field, int32_t value) {
    const cShotParamGroup* group = SelectionGroup(c, field);
    if (group && c.m_Shot) {
        group->select(*c.m_Shot, value);
    } else {
        SetField(c, field, value);
    }
    ApplyValueRules(c);
}

}  // namespace cmd
