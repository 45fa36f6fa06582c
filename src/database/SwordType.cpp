/*
 * Reads and writes a sword type as its registered fields followed by its positions; Load and Save
 * must keep the same order.
 */
#include "database/SwordType.h"

#include <algorithm>

#include "persist/ByteStream.h"
#include "persist/DataVersion.h"
#include "persist/RecordDump.h"
#include "persist/RecordVector.h"
#include "refs/DatabaseLists.h"

void cEdSwordPos::RegisterFields(int version) {
    ClearFields();
    AddDwords(&m_OffsetX, 1, "offsetX");
    AddDwords(&m_OffsetY, 1, "offsetY");
    // Files older than 138 hold no flip pair; registering it for them would shift the reading of
    // each later field by eight bytes.
    if (version >= 138) {
        AddDwords(&m_FlipX, 1, "flipX");
        AddDwords(&m_FlipY, 1, "flipY");
    }
    AddDwords(&m_Direction, 1, "direction");
    AddDwords(&m_SourceX, 1, "sourceX");
    AddDwords(&m_SourceY, 1, "sourceY");
    AddDwords(&m_Width, 1, "width");
    AddDwords(&m_Height, 1, "height");
    AddDwords(&m_Time, 1, "time");
}

cEdSwordType::cEdSwordType() : m_Positions(1) { m_Positions[0].m_Time = 1; }

int32_t cEdSwordType::TotalTime() const {
    int64_t total = 0;  // wide, so that damaged times cannot overflow the sum
    // Capped at each step, so the order counts: times 9000, 2000 and -500 give 9000, 9999, then
    // 9499.
    for (const cEdSwordPos& pos : m_Positions) total = std::min<int64_t>(total + pos.m_Time, kSwordTotalTimeMax);
    return static_cast<int32_t>(total);
}

void cEdSwordType::RegisterFields(int version) {
    ClearFields();
    AddString(&m_Name, "name");
    if (version >= 151) AddDwords(&m_NameFromFile, 1, "nameFromFile");
    AddString(&m_LeftBitmap, "leftBitmap");
    AddString(&m_RightBitmap, "rightBitmap");
}

void cEdSwordType::Load(cReader& in) {
    cRecord::Load(in);
    LoadVector(m_Positions, in, FrameListLimit());
    // Versions 151 and 152 store the flag, so it is registered and read for them, but its value is
    // dropped here.
    if (LoadVersion() < 153) m_NameFromFile = 0;
}

void cEdSwordType::Save(cWriter& out) {
    cRecord::Save(out);
    SaveVector(m_Positions, out);
}

void cEdSwordType::DumpChildren(cJsonWriter& out) {
    out.Key("positions");
    DumpVector(m_Positions, out);
}
