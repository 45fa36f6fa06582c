/*
 * Describes the special bitmap record to the file layer and derives the giant cell's label and
 * strip width from its scale.
 */
#include "database/CharaBmp.h"

#include <algorithm>

#include "persist/DataVersion.h"
#include "text/Sjis.h"

void cEdCharaBmp::RegisterFields(int version) {
    ClearFields();
    AddString(&m_Name, "name");
    if (version >= 152) AddDwords(&m_NameFromFile, 1, "nameFromFile");
    AddString(&m_Path, "path");
    if (version >= 172) {
        AddDwords(&m_Giant, 1, "giant");
        AddDwords(&m_GiantScale, 1, "giantScale");
    }
}

void cEdCharaBmp::Load(cReader& in) {
    cRecord::Load(in);
    // Version 152 files do store this dword, so it has to be registered and read before being
    // discarded.
    if (LoadVersion() < 153) m_NameFromFile = 0;  // older files used the flag differently
}

std::string GiantScaleLabel(uint32_t scale) { return text::Sjis("×") + std::to_string(scale * scale); }

// Scale 3 gives 96 dots; a damaged 0 counts as 2 and gives 64, and 50 counts as 10 and gives 320.
int MirrorStripWidth(const cEdCharaBmp& bmp) {
    constexpr int kCellDots = 32;
    if (!bmp.m_Giant) return kCellDots;
    return kCellDots * static_cast<int>(std::clamp(bmp.m_GiantScale, kGiantScaleMin, kGiantScaleMax));
}
