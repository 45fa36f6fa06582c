#pragma once
// Sword types (SwordType.dat): the two bitmaps of a melee weapon and the timed
// sequence of positions that cut its picture out and place it by the character.
#include <cstdint>
#include <string>
#include <vector>

#include "persist/Record.h"

enum eSwordDirection { kSwordFront, kSwordBack, kSwordUp, kSwordDown, kSwordDirectionCount };

// One step of the swing.
class cEdSwordPos : public cRecordOf<cEdSwordPos> {
public:
    int32_t m_OffsetX = 0;  // from the character, dots
    int32_t m_OffsetY = 0;
    int32_t m_FlipX = 1;  // 0/1: negate the offset when facing right
    int32_t m_FlipY = 0;
    int32_t m_Direction = kSwordFront;  // attack direction
    int32_t m_SourceX = 0;              // where in the bitmap the picture starts
    int32_t m_SourceY = 0;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_Time = 0;  // tenths of a second

    void RegisterFields(int version) override;
};

// The longest swing the sword command can be given, tenths of a second.
inline constexpr int32_t kSwordTotalTimeMax = 9999;

class cEdSwordType : public cRecordOf<cEdSwordType> {
public:
    cEdSwordType();

    std::string m_Name;
    uint32_t m_NameFromFile = 0;  // 0/1: the name follows the left bitmap's file name
    std::string m_LeftBitmap;     // for facing left, relative path
    std::string m_RightBitmap;
    std::vector<cEdSwordPos> m_Positions;

    // Sum of the position times, held at kSwordTotalTimeMax after each addition.
    int32_t TotalTime() const;

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;
};
