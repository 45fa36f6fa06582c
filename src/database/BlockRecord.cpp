/*
 * Reads, writes and mends block records. The plain fields go through the field table that
 * RegisterFields builds, and the cell, inheritance flags and conditions are streamed after it by
 * hand, so Load and Save must make those calls in the same order. Both also run Validate, which
 * means that saving can change the record in memory.
 */
#include "database/BlockRecord.h"

#include "persist/DataVersion.h"
#include "refs/ProjectRefs.h"

// The order of these calls is the order in the file, not that of the members in the header; moving
// one would misread existing data.
void cEdBlock::RegisterFields(int /*version*/) {
    ClearFields();
    RegisterHead();
    RegisterGraphic();
    AddWords(&m_Frame, 1, "frame");
    AddBytes(&m_InFront, 1, "inFront");
    AddBytes(&m_Transparent, 1, "transparent");
    RegisterMark();
    AddBytes(&m_BlockType, 1, "blockType");
    AddBytes(&m_ImmuneFaction, 1, "immuneFaction");
    AddBytes(&m_Action, 1, "action");
    AddDwords(&m_ActionX, 1, "actionX");
    AddBytes(&m_ItemSource, 1, "itemSource");
    AddWords(&m_ItemIndex, 1, "itemIndex");
    AddBytes(&m_NoSummon, 1, "noSummon");
}

void cEdBlock::Load(cReader& in) {
    cRecord::Load(in);
    LoadCell(in);
    LoadInheritAndConds(in);
    // After a failed read the contents are only partly filled, so neither migration nor validation
    // touches them.
    if (!in.Ok()) return;
    MigrateShotGraphic(LoadVersion(), graphicKind, graphic);
    Validate();
}

void cEdBlock::Save(cWriter& out) {
    Validate();
    cRecord::Save(out);
    SaveCell(out);
    SaveInheritAndConds(out);
}

void cEdBlock::DumpChildren(cJsonWriter& out) {
    DumpCell(out);
    DumpInheritAndConds(out);
}

void cEdBlock::Validate() {
    if (IsEmpty()) {
        m_BlockType = kBlockPassable;
        m_NoSummon = 0;
    }
}

// Only items taken from the common or stage palette are checked. An index outside that palette's
// item list resets source and index together, so no stale index stays behind.
void cEdBlock::RepairPaletteRefs() {
    if (m_ItemSource != kInheritCommon && m_ItemSource != kInheritStage) return;
    ePaletteKind palette = m_ItemSource == kInheritCommon ? kPaletteCommon : kPaletteStage;
    if (!InList(m_ItemIndex, PaletteCount(palette, kPaletteItems))) {
        m_ItemSource = kInheritNone;
        m_ItemIndex = 0;
    }
}

bool operator==(const cEdBlock& a, const cEdBlock& b) { return PlacedEqual(a, b); }
