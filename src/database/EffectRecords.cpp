/*
 * Describes how the effect records are stored and brings records from older files up to the
 * present layout. RegisterFields names the plain fields that cRecord loads and saves; cEdEffect
 * adds its frame vector after them. The Load overrides run the base load first and then correct
 * values according to LoadVersion(), the version of the data being read.
 */
#include "database/EffectRecords.h"

#include "database/EffectKinds.h"
#include "persist/ByteStream.h"
#include "persist/DataVersion.h"
#include "persist/RecordDump.h"
#include "persist/RecordVector.h"
#include "refs/DatabaseLists.h"

void cEdEffectFrame::RegisterFields(int /*version*/) {
    ClearFields();
    AddDwords(&m_Cell, 1, "cell");
    AddDwords(&m_Time, 1, "time");
}

void cEdEffect::RegisterFields(int version) {
    ClearFields();
    AddString(&m_Name, "name");
    // Registered from version 151 on, although Load discards the value below 153: data of versions
    // 151 and 152 contains the field, so it has to be read to stay in step with the stream.
    if (version >= 151) AddDwords(&m_NameFromFile, 1, "nameFromFile");
    AddString(&m_Path, "path");
    AddDwords(&m_CellWidth, 1, "cellWidth");
    AddDwords(&m_CellHeight, 1, "cellHeight");
    AddDwords(&m_AllowGiant, 1, "allowGiant");
}

void cEdEffect::Load(cReader& in) {
    cRecord::Load(in);
    // The frames follow the plain fields, in the same order as in Save; changing one side alone
    // would break reading.
    LoadVector(m_Frames, in, FrameListLimit());
    if (LoadVersion() < 153) m_NameFromFile = 0;
}

void cEdEffect::Save(cWriter& out) {
    cRecord::Save(out);
    SaveVector(m_Frames, out);
}

void cEdEffect::DumpChildren(cJsonWriter& out) {
    out.Key("frames");
    DumpVector(m_Frames, out);
}

// Up to version 510 the coarseness slots did not exist and were stored as 0;
// they get the defaults of their kinds.
namespace {

struct cAddedSlot {
    int32_t kind;
    int slot;  // 0-based parameter index
};

// Wave kinds 4 and 5 have their coarseness in the fifth parameter (index 4), circle kind 10 in the
// fourth (index 3). The indices must match the slots in EffectKinds.cpp.
constexpr cAddedSlot kCharaAddedSlots[] = {{4, 4}, {5, 4}, {10, 3}};
constexpr cAddedSlot kScrAddedSlots[] = {{6, 4}, {7, 4}, {10, 3}};

template <class T, std::size_t N>
void FillAddedSlots(cEdKindEffect<T>& effect, const cEffectKindTable& table, const cAddedSlot (&added)[N]) {
    // Later data holds a coarseness of its own, which must not be overwritten.
    if (LoadVersion() > 510) return;
    for (const cAddedSlot& slot : added) {
        // Needs m_Kind, so the base load has to come first. A screen effect of kind 7 from version
        // 510 gets m_Params[4] = 10, while kinds not listed keep their parameters.
        if (slot.kind == effect.m_Kind) effect.m_Params[slot.slot] = table.Kind(slot.kind).paramSlots[slot.slot].def;
    }
}

}  // namespace

void cEdCharaEffect::Load(cReader& in) {
    cRecord::Load(in);
    FillAddedSlots(*this, CharaEffectKinds(), kCharaAddedSlots);
}

void cEdScrEffect::Load(cReader& in) {
    cRecord::Load(in);
    FillAddedSlots(*this, ScrEffectKinds(), kScrAddedSlots);
}
