/*
 * Loads and saves the editor settings across data versions. RegisterFields chooses the fields a
 * version has; Load then reads the window placements and resets values that older versions lack,
 * and Save writes the placements after the record's own fields.
 */
#include "settings/EditConfig.h"

#include "persist/ByteStream.h"
#include "persist/DataVersion.h"
#include "persist/RecordDump.h"

void cEdWindowPlacement::RegisterFields(int version) {
    ClearFields();
    if (version >= 72) AddDwords(&m_Placed, 1, "placed");
    AddDwords(m_Rect, 4, "rect");
    if (version >= 122) AddDwords(&m_Shown, 1, "shown");
}

void cEdEditConfig::RegisterFields(int version) {
    ClearFields();
    // This text changes place with the version: first up to 128, absent in 129, after the page
    // numbers in 130, and gone from 131.
    if (version <= 128) AddString(&m_LegacyText);
    if (version >= 73) AddString(&m_LastStage, "lastStage");
    if (version >= 288) AddDwords(m_BarHeights, 2, "barHeights");
    if (version >= 130) {
        AddString(&m_TemplateStage, "templateStage");
        AddDwords(&m_NewStagePaletteChoice, 1, "newStagePaletteChoice");
        AddString(&m_StagePalettePath, "stagePalettePath");
    }
    if (version >= 95) AddDwords(m_LastPages, 3, "lastPages");
    if (version >= 198) AddDwords(m_ResizeChoices, 2, "resizeChoices");
    if (version == 130) AddString(&m_LegacyText);
    AddDwords(m_WorldMapOptions, 3, "worldMapOptions");
    AddDwords(m_BitmapTool, 2, "bitmapTool");
    // The same array as the line above, continued at index 2: versions before 87 have only its
    // first two values.
    if (version >= 87) AddDwords(m_BitmapTool + 2, 3, "bitmapToolMore");
    AddDwords(&m_BitmapToolFlag, 1, "bitmapToolFlag");
    AddString(&m_BitmapToolFolder, "bitmapToolFolder");
}

void cEdEditConfig::Load(cReader& in) {
    cRecord::Load(in);
    m_LegacyText.clear();
    const int version = LoadVersion();
    if (version >= 130) {
        for (cEdWindowPlacement& placement : m_Placements) placement.Load(in);
    } else {
        // Placements left from an earlier load must not survive a file older than 130.
        m_Placements.fill(cEdWindowPlacement());
    }
    if (version < 198) m_ResizeChoices[0] = m_ResizeChoices[1] = 0;
    // The same heights a new object starts with; keep both places in step.
    if (version < 288) {
        m_BarHeights[0] = 20;
        m_BarHeights[1] = 28;
    }
}

void cEdEditConfig::Save(cWriter& out) {
    cRecord::Save(out);
    // Must follow the record's fields, in array order, because Load reads them back that way.
    for (cEdWindowPlacement& placement : m_Placements) placement.Save(out);
}

void cEdEditConfig::DumpChildren(cJsonWriter& out) {
    out.Key("placements");
    out.BeginArray();
    for (cEdWindowPlacement& placement : m_Placements) DumpRecord(placement, out);
    out.EndArray();
}
