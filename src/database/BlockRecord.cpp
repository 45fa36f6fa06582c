#include "database/BlockRecord.h"

#include "flow/ProjectRefs.h"
#include "persist/DataVersion.h"
#include "persist/RecordDump.h"
#include "persist/RecordVector.h"

void cEdBlock::RegisterFields(int /*version*/) {
    ClearFields();
    AddBytes(&inheritSource, 1, "inheritSource");
    AddWords(&paletteIndex, 1, "paletteIndex");
    AddString(&m_Name, "name");
    AddBytes(&m_AppearJudge, 1, "appearJudge");
    AddBytes(&m_AppearLatch, 1, "appearLatch");
    AddWords(&graphic, 1, "graphic");
    AddBytes(&graphicKind, 1, "graphicKind");
    AddWords(&m_Frame, 1, "frame");
    AddBytes(&m_InFront, 1, "inFront");
    AddBytes(&m_Transparent, 1, "transparent");
    AddBytes(&m_MarkMode, 1, "markMode");
    AddWords(&m_MarkNumber, 1, "markNumber");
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
    cellX = in.U16();
    cellY = in.U16();
    m_bbInherit.Load(in);
    LoadVector(m_Conds, in);
    if (!in.Ok()) return;
    MigrateShotGraphic(LoadVersion(), graphicKind, graphic);
    Validate();
}

void cEdBlock::Save(cWriter& out) {
    Validate();
    cRecord::Save(out);
    out.U16(cellX);
    out.U16(cellY);
    m_bbInherit.Save(out);
    SaveVector(m_Conds, out);
}

void cEdBlock::DumpChildren(cJsonWriter& out) {
    out.Key("cellX");
    out.Int(cellX);
    out.Key("cellY");
    out.Int(cellY);
    out.Key("inherit");
    m_bbInherit.Dump(out);
    out.Key("conds");
    DumpVector(m_Conds, out);
}

void cEdBlock::Validate() {
    if (IsEmpty()) {
        m_BlockType = kBlockPassable;
        m_NoSummon = 0;
    }
}

void cEdBlock::RepairPaletteRefs() {
    if (m_ItemSource != kInheritCommon && m_ItemSource != kInheritStage) return;
    ePaletteKind palette = m_ItemSource == kInheritCommon ? kPaletteCommon : kPaletteStage;
    if (!InList(m_ItemIndex, PaletteCount(palette, kPaletteItems))) {
        m_ItemSource = kInheritNone;
        m_ItemIndex = 0;
    }
}

bool operator==(const cEdBlock& a, const cEdBlock& b) {
    if (a.IsEmpty() && b.IsEmpty()) return true;
    return a.m_bbInherit == b.m_bbInherit && a.m_Conds == b.m_Conds &&
           const_cast<cEdBlock&>(a).EqualFields(const_cast<cEdBlock&>(b)) == 1;
}
