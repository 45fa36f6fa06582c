/*
 * Names the stored fields of world events and their pages, and saves, loads and dumps an event as
 * its own fields followed by its page list. Load and Save must keep that same order, because the
 * pages are read from where the event's own fields end.
 */
#include "worldmap/WorldEvent.h"

#include "persist/RecordDump.h"
#include "persist/RecordVector.h"

void cEdEventPage::RegisterFields(int version) {
    ClearFields();
    AddDwords(&m_Type, 1, "type");
    AddDwords(&m_Graphic, 1, "graphic");
    AddDwords(&m_WorldNumber, 1, "worldNumber");
    AddDwords(&m_PassWithoutClear, 1, "passWithoutClear");
    AddDwords(&m_PlayAfterClear, 1, "playAfterClear");
    AddDwords(&m_GameClear, 1, "gameClear");
    AddDwords(&m_NeedWorld, 1, "needWorld");
    AddDwords(&m_CondVariable, 1, "condVariable");
    AddDwords(&m_CondValue, 1, "condValue");
    AddDwords(&m_CondCompare, 1, "condCompare");
    // Version 208 and below register no such field, so m_NeedScore then keeps the value it already
    // has.
    if (version >= 209) AddDwords(&m_NeedScore, 1, "needScore");
    AddString(&m_WorldName, "worldName");
    AddString(&m_StartStage, "startStage");
}

void cEdWorldEvent::RegisterFields(int /*version*/) {
    ClearFields();
    AddDwords(&m_X, 1, "x");
    AddDwords(&m_Y, 1, "y");
    AddString(&m_Name, "name");
}

void cEdWorldEvent::Load(cReader& in) {
    cRecord::Load(in);
    LoadVector(m_Pages, in, kOpenListLimit);
}

void cEdWorldEvent::Save(cWriter& out) {
    cRecord::Save(out);
    SaveVector(m_Pages, out);
}

void cEdWorldEvent::DumpChildren(cJsonWriter& out) {
    out.Key("pages");
    DumpVector(m_Pages, out);
}
