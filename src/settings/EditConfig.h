#pragma once
// The editor's own settings (e_data\EditConfig.dat): window placements, the
// stage last opened and values dialogs remember between runs.
#include <array>
#include <cstdint>
#include <string>

#include "persist/Record.h"

class cEdWindowPlacement : public cRecordOf<cEdWindowPlacement> {
public:
    uint32_t m_Placed = 0;               // 1 once a placement was stored
    int32_t m_Rect[4] = {0, 0, 0, 0};    // x, y, width, height
    uint32_t m_Shown = 1;

    void RegisterFields(int version) override;
};

class cEdEditConfig : public cRecordOf<cEdEditConfig> {
public:
    static constexpr int kPlacementCount = 11;  // main window, six palettes, four tool windows

    std::string m_LastStage;
    int32_t m_BarHeights[2] = {20, 28};  // status bar, one toolbar row
    std::string m_TemplateStage = "data\\stg4\\Default.stg4_***";
    uint32_t m_NewStagePaletteChoice = 1;
    std::string m_StagePalettePath;
    uint32_t m_LastPages[3] = {0, 0, 0};  // block, character and item data dialogs
    uint32_t m_ResizeChoices[2] = {0, 0};
    uint32_t m_WorldMapOptions[3] = {0, 1, 1};
    uint32_t m_BitmapTool[5] = {1, 0, 0, 1, 15};
    uint32_t m_BitmapToolFlag = 0;
    std::string m_BitmapToolFolder = "bmp\\convert";
    std::array<cEdWindowPlacement, kPlacementCount> m_Placements;

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;

private:
    std::string m_LegacyText;  // read from old files and dropped
};
