#include "starter/StarterParts.h"
#include "starter/StarterProject.h"
#include "text/Sjis.h"

namespace starter {

void FillStarterWorldMap(cEdWorldMap& map) {
    // The chip types follow the first ten chips of the sheet (see starter/Art.h);
    // a new map's passability (the first five impassable) fits them.
    enum eChip { kWater, kMountain, kForest, kWall, kSnow, kGrass, kRoad, kBridge, kSand, kFlowers, kChipCount };
    static const char* const kNames[kChipCount] = {"海", "山", "森", "壁", "雪山", "草原", "道", "橋", "砂浜", "花畑"};
    map.m_Chips.resize(kChipCount);
    for (int i = 0; i < kChipCount; ++i) {
        map.m_Chips[i].m_Graphic = i;
        map.m_Chips[i].m_Blocked = i < kGrass ? 1 : 0;
        map.m_Chips[i].m_Name = text::Sjis(kNames[i]);
    }
    // An island in the sea: mountains in the north, a wood, a beach, and a road
    // from the start over a bridge to the castle of the sample stage.
    auto fill = [&](int chip, int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) map.m_Cells[map.Geometry().Index(x, y)] = chip;
        }
    };
    fill(kWater, 0, 0, map.m_Width - 1, map.m_Height - 1);
    fill(kSand, 2, 2, 17, 12);
    fill(kGrass, 3, 3, 16, 11);
    fill(kMountain, 4, 3, 14, 3);
    fill(kSnow, 8, 3, 10, 3);
    fill(kForest, 3, 9, 6, 11);
    fill(kFlowers, 11, 10, 14, 11);
    fill(kWater, 12, 4, 12, 9);
    fill(kRoad, 6, 7, 15, 7);
    fill(kBridge, 12, 7, 12, 7);
    map.m_StartX = 6;
    map.m_StartY = 7;

    cEdWorldEvent castle;
    castle.m_Name = text::Sjis("お城");
    cEdEventPage& page = castle.m_Pages.at(0);
    page.m_Type = kEventWorld;
    page.m_Graphic = 1;  // the castle row of the event sheet
    page.m_WorldName = text::Sjis("はじまりの草原");
    page.m_StartStage = StarterStagePath();
    map.PlaceEvent(castle, 15, 7);
}

}  // namespace starter
