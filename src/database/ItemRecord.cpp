#include "database/ItemRecord.h"

#include "flow/ProjectRefs.h"
#include "persist/DataVersion.h"
#include "persist/RecordDump.h"
#include "persist/RecordVector.h"

void cEdItem::RegisterFields(int /*version*/) {
    ClearFields();
    AddBytes(&inheritSource, 1, "inheritSource");
    AddWords(&paletteIndex, 1, "paletteIndex");
    AddString(&m_Name, "name");
    AddBytes(&m_AppearJudge, 1, "appearJudge");
    AddBytes(&m_AppearLatch, 1, "appearLatch");
    AddWords(&m_OffsetX, 1, "offsetX");
    AddWords(&m_OffsetY, 1, "offsetY");
    AddWords(&graphic, 1, "graphic");
    AddBytes(&graphicKind, 1, "graphicKind");
    AddWords(&m_Frame, 1, "frame");
    AddBytes(&m_Z, 1, "z");
    AddBytes(&m_Transparent, 1, "transparent");
    AddBytes(&m_MarkMode, 1, "markMode");
    AddWords(&m_MarkNumber, 1, "markNumber");
    AddBytes(&m_ShowAboveHead, 1, "showAboveHead");  // stored before the pickup type the page shows first
    AddBytes(&m_PickupType, 1, "pickupType");
    AddBytes(&m_Giant, 1, "giant");
    AddWords(&m_Sound, 1, "sound");
}

void cEdItem::Load(cReader& in) {
    cRecord::Load(in);
    cellX = in.U16();
    cellY = in.U16();
    m_bbInherit.Load(in);
    LoadVector(m_Conds, in);
    LoadVector(m_Effects, in);  // each command validates itself as it loads
    if (!in.Ok()) return;
    MigrateShotGraphic(LoadVersion(), graphicKind, graphic);
    Validate();
}

void cEdItem::Save(cWriter& out) {
    Validate();
    cRecord::Save(out);
    out.U16(cellX);
    out.U16(cellY);
    m_bbInherit.Save(out);
    SaveVector(m_Conds, out);
    SaveVector(m_Effects, out);
}

void cEdItem::DumpChildren(cJsonWriter& out) {
    out.Key("cellX");
    out.Int(cellX);
    out.Key("cellY");
    out.Int(cellY);
    out.Key("inherit");
    m_bbInherit.Dump(out);
    out.Key("conds");
    DumpVector(m_Conds, out);
    out.Key("effects");
    DumpVector(m_Effects, out);
}

void cEdItem::Validate() {
    RepairGiant(m_Giant);
    if (!InList(m_Sound, DatabaseCount(eDbList::kSound))) m_Sound = 0;
    RepairPaletteRefs();
}

void cEdItem::RepairPaletteRefs() { ::RepairPaletteRefs(m_Effects); }

bool operator==(const cEdItem& a, const cEdItem& b) {
    if (a.IsEmpty() && b.IsEmpty()) return true;
    return a.m_bbInherit == b.m_bbInherit && a.m_Conds == b.m_Conds && a.m_Effects == b.m_Effects &&
           const_cast<cEdItem&>(a).EqualFields(const_cast<cEdItem&>(b)) == 1;
}
