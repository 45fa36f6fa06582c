#pragma once
// One background layer of a stage: a bitmap or a palette colour, with its
// scroll speeds.
#include <cstdint>
#include <string>

#include "persist/Record.h"

class cEdBackground : public cRecordOf<cEdBackground> {
public:
    int32_t shownFromStart = 1;  // "最初から表示"
    int32_t useColour = 0;       // "色で指定": fill with a palette colour
    int32_t colourNumber = 16;   // 16..207
    int32_t inFrontOfCharas = 0;
    double scrollSpeedX = 0.1;  // 1.00 moves with the player
    double scrollSpeedY = 0.1;
    int32_t autoScrollX = 0;
    int32_t autoScrollY = 0;
    std::string image;             // below "bmp\back\", relative path
    double extra[2] = {0.0, 0.0};  // carried along, not edited

    void RegisterFields(int version) override;

private:
    int32_t m_Discarded = 0;  // words of old files that later became doubles
};
