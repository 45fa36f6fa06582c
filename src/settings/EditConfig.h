#pragma once
// The editor's own settings (e_data\EditConfig.dat): window placements, the
// stage last opened and values dialogs remember between runs.
#include <array>
#include <cstdint>
#include <string>

#include "persist/Record.h"

class cEdWindowPlacement : public cRecordOf<cEdWindowPlacement> {
public:
    uint32_t m_Placed = 0;             // 1 once a placement was stored
    int32_t m_Rect[4] = {0, 0, 0, 0};  // x, y, width, height
    uint32_t m_Shown = 1;

    void RegisterFields(int version) override;
};

// Whose placement each of the eleven records holds: the main window, the
// common palette windows (blocks, characters, items), the stage palette
// windows, the character group window, then three more tool windows.
enum eWindowPlacement : int {
    kPlaceMain = 0,
    kPlaceCommonPalettes = 1,  // + layer
    kPlaceStagePalettes = 4,   // + layer
    kPlaceGroupInfo = 7,
};

// The view options of the main window: whether the palette windows of the
// current layer and the group window are shown.
enum ePaletteView : int { kViewCommonPalettes, kViewStagePalettes, kViewGroupInfo };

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

    // A view option lives in the "shown" mark of its windows' placements; the
    // palette options cover the windows of all three layers at once.
    bool ViewShown(ePaletteView view) const;
    void SetViewShown(ePaletteView view, bool shown);

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;

private:
    std::string m_LegacyText;  // read from old files and dropped
};
