#pragma once
// cEdShot: the action parameters of the shot, sword and summon commands.
// Member names are those of the shot; the sword keeps its sword type in
// m_MoveType, the summons their existence time in m_Range / m_UseRange.
#include <cstdint>

#include "persist/Record.h"

// m_ItemPalette: the item a hit character obtains.
enum eItemPalette : uint8_t { kItemPaletteNone = 0, kItemPaletteCommon = 1, kItemPaletteStage = 2 };

// m_Palette of the summons.
enum eSummonPalette : uint8_t { kSummonCommon = 0, kSummonStage = 1 };

class cEdShot : public cRecordOf<cEdShot> {
public:
    uint8_t m_Count = 0;
    uint8_t m_Formation = 0;
    int16_t m_FormParam[3] = {0, 0, 0};
    uint8_t m_Dir = 0;
    uint8_t m_AimAtTarget = 0;
    int16_t m_AngleOffset = 0;
    int16_t m_AngleOffsetPerClone = 0;
    uint8_t m_MirrorRotation = 1;
    int16_t m_Spread = 0;
    uint8_t m_PosByAngle = 0;
    uint8_t m_Clones = 0;
    int16_t m_OffsetX = 0;
    int16_t m_OffsetXPerClone = 0;
    int16_t m_OffsetY = 0;
    int16_t m_OffsetYPerClone = 0;
    uint8_t m_FlipX = 1;
    uint8_t m_FlipY = 0;
    int16_t m_Graphic = 0;
    uint8_t m_Z = 0;
    uint8_t m_Transparent = 0;
    uint8_t m_SameFaction = 1;
    uint8_t m_Faction = 0;
    uint8_t m_Reserved1 = 0;
    uint8_t m_Enlarge = 1;
    uint8_t m_Reserved2 = 0;
    uint8_t m_MoveType = 0;  // the sword's sword type
    int16_t m_MoveParam[3] = {0, 0, 0};
    uint8_t m_SyncAutoScroll = 0;
    int16_t m_Speed = 0;
    int16_t m_SpeedPerClone = 0;
    uint8_t m_UseAccel = 0;
    int16_t m_Accel = 0;
    int16_t m_AccelPerClone = 0;
    int16_t m_Range = 0;
    uint8_t m_UseRange = 0;
    int16_t m_RangePerClone = 0;
    uint8_t m_KeepAtEnd = 0;
    uint8_t m_UseLife = 0;
    int16_t m_Life = 0;
    int16_t m_LifePerClone = 0;
    uint8_t m_PierceBlocks = 0;
    uint8_t m_PierceCharas = 0;
    uint8_t m_VanishOnShot = 0;
    uint8_t m_VanishValue = 0;
    int32_t m_Power = 0;
    int16_t m_Reserved3 = 0;
    int8_t m_Impact = 0;
    int16_t m_Effect = 0;
    uint8_t m_ItemPalette = kItemPaletteNone;
    int16_t m_Item = 0;
    uint8_t m_SummonType = 0;
    uint8_t m_FailIfPlayer = 0;
    uint8_t m_FailIfEnemy = 0;
    uint8_t m_Palette = kSummonCommon;
    int16_t m_Record = 0;
    uint8_t m_FactionType = 0;
    uint8_t m_ZeroScore = 0;
    uint8_t m_FaceOpposite = 0;

    void RegisterFields(int version) override;

    friend bool operator==(const cEdShot& a, const cEdShot& b);
};
