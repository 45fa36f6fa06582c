#pragma once
// The special character bitmaps ("専用bmp") of Bmp_CharaExc.dat, which a
// character may use instead of the shared sheets, optionally with larger cells.
#include <cstdint>
#include <string>

#include "persist/Record.h"

inline constexpr uint32_t kGiantScaleMin = 2;
inline constexpr uint32_t kGiantScaleMax = 10;

class cEdCharaBmp : public cRecordOf<cEdCharaBmp> {
public:
    std::string m_Name;
    uint32_t m_NameFromFile = 0;             // 0/1: the name follows the bitmap's file name
    std::string m_Path;                      // relative to the project folder
    uint32_t m_Giant = 0;                    // 0/1: cells larger than 32x32
    uint32_t m_GiantScale = kGiantScaleMin;  // cell side in units of 32 dots

    void RegisterFields(int version) override;
    void Load(cReader& in) override;

    friend bool operator==(const cEdCharaBmp& a, const cEdCharaBmp& b) {
        return a.m_Name == b.m_Name && a.m_NameFromFile == b.m_NameFromFile && a.m_Path == b.m_Path &&
               a.m_Giant == b.m_Giant && a.m_GiantScale == b.m_GiantScale;
    }
};

// The scale combo shows kGiantScaleMin..kGiantScaleMax (position p is scale
// p + 2) as area factors: "×4" for scale 2. Shift-JIS.
std::string GiantScaleLabel(uint32_t scale);

// Width in dots of the vertical strips mirrored for the other facing: one cell,
// 32 x scale for a giant. A scale outside its range (damaged file) is held to it.
int MirrorStripWidth(const cEdCharaBmp& bmp);
