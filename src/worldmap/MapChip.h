#pragma once
// A chip type of the world map: a tile of "bmp\WorldMapChip.bmp" and whether
// the hero may pass it.
#include <cstdint>
#include <string>

#include "persist/Record.h"

class cEdMapChip : public cRecordOf<cEdMapChip> {
public:
    int32_t m_Reserved = 0;
    int32_t m_Blocked = 0;  // 1 impassable, 0 passable
    int32_t m_Graphic = 0;  // tile index in the chip sheet
    std::string m_Note;
    std::string m_Name;

    void RegisterFields(int version) override;
};
