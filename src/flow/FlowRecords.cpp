/*
 * Stores, loads, compares and upgrades flows. The plain fields go through the cRecord field list,
 * while the three child lists are handled by hand after them, so Load and Save must keep the same
 * order: conditions, key conditions, commands. Older data is brought up to the current timing
 * numbers once everything has been read.
 */
#include "flow/FlowRecords.h"

#include <algorithm>

#include "flow/CondTables.h"
#include "flow/FlowListLimits.h"
#include "persist/DataVersion.h"
#include "persist/RecordDump.h"
#include "persist/RecordVector.h"

void cEdFlow::RegisterFields(int /*version*/) {
    ClearFields();
    AddBytes(&m_ID, 1, "id");
    AddBytes(&m_Group, 1, "group");
    AddBytes(&m_TestPlayOnly, 1, "testPlayOnly");
    AddBytes(&m_CondMode, 1, "condMode");
    AddBytes(&m_CondLatch, 1, "condLatch");
    AddBytes(&m_Timing, 1, "timing");
    AddBytes(&m_KeyTolerance, 1, "keyTolerance");
    AddBytes(&m_AllowHoldRepeat, 1, "allowHoldRepeat");
}

void cEdFlow::Load(cReader& in) {
    cRecord::Load(in);
    LoadVector(m_Conds, in, kCondListLimit);
    LoadVector(m_KeyConds, in, kKeyCondListLimit);
    LoadVector(m_Commands, in, kCommandListLimit);  // each command validates itself as it loads
    // Migration waits for a complete read, so a failed load never has its timing shifted.
    if (in.Ok() && LoadVersion() < kDataVersion) Migrate(LoadVersion());
}

void cEdFlow::Save(cWriter& out) {
    cRecord::Save(out);
    SaveVector(m_Conds, out);
    SaveVector(m_KeyConds, out);
    SaveVector(m_Commands, out);  // each command validates itself before writing
}

void cEdFlow::DumpChildren(cJsonWriter& out) {
    out.Key("conds");
    DumpVector(m_Conds, out);
    out.Key("keyConds");
    DumpVector(m_KeyConds, out);
    out.Key("commands");
    DumpVector(m_Commands, out);
}

// The steps run from oldest to newest because each expects the numbering the one before it
// produced. Timing 11 from version 131 becomes 12, then 14; timing 5 from version 163 becomes 7.
// The group test is unaffected by the shifts, since timing 0 never moves.
void cEdFlow::Migrate(int version) {
    // One timing was inserted at 11.
    if (version <= 131 && m_Timing >= 11) ++m_Timing;
    if (version < 163 && m_Timing != kTimingAlways) m_Group = 0;
    // Two timings were inserted at 5.
    if (version < 164 && m_Timing >= 5) m_Timing += 2;
}

void cEdFlow::SetTiming(int timing) {
    m_Timing = static_cast<uint8_t>(timing);
    // The timing must be stored first, because GroupSelectable reads it.
    if (!GroupSelectable()) m_Group = 0;
}

bool cEdFlow::GroupSelectable() const { return m_Timing == kTimingAlways; }

bool operator==(const cEdFlow& a, const cEdFlow& b) {
    return a.m_Conds == b.m_Conds && a.m_KeyConds == b.m_KeyConds && a.m_Commands == b.m_Commands &&
           const_cast<cEdFlow&>(a).EqualFields(const_cast<cEdFlow&>(b)) == 1;
}

void RemoveEmptyFlows(std::vector<cEdFlow>& flows) {
    // A flow with conditions but no commands is kept. The list may end up empty; OpenFlowList then
    // supplies a default flow for editing.
    std::erase_if(flows, [](const cEdFlow& f) { return f.IsEmpty(); });
}
