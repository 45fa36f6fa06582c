#include "database/ItemRecord.h"

#include <algorithm>

#include "flow/FlowListLimits.h"
#include "persist/DataVersion.h"
#include "persist/RecordDump.h"
#include "persist/RecordVector.h"
#include "refs/DatabaseLists.h"
#include "refs/ProjectRefs.h"

void cEdItem::RegisterFields(int /*version*/) {
    ClearFields();
    RegisterHead();
    AddWords(&m_OffsetX, 1, "offsetX");
    AddWords(&m_OffsetY, 1, "offsetY");
    RegisterGraphic();
    AddWords(&m_Frame, 1, "frame");
    AddBytes(&m_Z, 1, "z");
    AddBytes(&m_Transparent, 1, "transparent");
    RegisterMark();
    AddBytes(&m_ShowAboveHead, 1, "showAboveHead");  // stored before the pickup type the page shows first
    AddBytes(&m_PickupType, 1, "pickupType");
    AddBytes(&m_Giant, 1, "giant");
    AddWords(&m_Sound, 1, "sound");
}

void cEdItem::Load(cReader& in) {
    cRecord::Load(in);
    LoadCell(in);
    LoadInheritAndConds(in);
    LoadVector(m_Effects, in, kCommandListLimit);  // each command validates itself as it loads
    if (!in.Ok()) return;
    MigrateShotGraphic(LoadVersion(), graphicKind, graphic);
    Validate();
}

void cEdItem::Save(cWriter& out) {
    Validate();
    cRecord::Save(out);
    SaveCell(out);
    SaveInheritAndConds(out);
    SaveVector(m_Effects, out);
}

void cEdItem::DumpChildren(cJsonWriter& out) {
    DumpCell(out);
    DumpInheritAndConds(out);
    out.Key("effects");
    DumpVector(m_Effects, out);
}

void cEdItem::Validate() {
    RepairGiant(m_Giant);
    if (!InList(m_Sound, DatabaseCount(eDbList::kSound))) m_Sound = 0;
    RepairPaletteRefs();
}

void cEdItem::RepairPaletteRefs() {
    // Which palette entries exist depends on the stage, and a palette entry
    // may share its effects with placed items: mend a copy of our own.
    if (std::ranges::none_of(m_Effects, &cEdCommand::PaletteRefsBroken)) return;
    ::RepairPaletteRefs(m_Effects.Edit());
}

bool operator==(const cEdItem& a, const cEdItem& b) { return PlacedEqual(a, b, &cEdItem::m_Effects); }
