/*
 * Describes cEdShot to its record base as an ordered, versioned list of fields, shared by every
 * command that stores its action in this record. Equality relies on the base's EqualFields, so a
 * member added to the class also has to be registered here.
 */
#include "flow/ShotRecord.h"

// The calls run in the order of the members in the class, and the Add function has to fit the
// member's width. Fields that came later sit in the middle of the list behind version tests, so
// the position of what follows them shifts with the version.
void cEdShot::RegisterFields(int version) {
    ClearFields();
    AddBytes(&m_Count, 1, "count");
    AddBytes(&m_Formation, 1, "formation");
    // The count 3 is the length of the array, which is passed without &; m_MoveParam is registered
    // the same way.
    AddWords(m_FormParam, 3, "formParam");
    AddBytes(&m_Dir, 1, "dir");
    AddBytes(&m_AimAtTarget, 1, "aimAtTarget");
    AddWords(&m_AngleOffset, 1, "angleOffset");
    AddWords(&m_AngleOffsetPerClone, 1, "angleOffsetPerClone");
    if (version >= 158) AddBytes(&m_MirrorRotation, 1, "mirrorRotation");
    AddWords(&m_Spread, 1, "spread");
    AddBytes(&m_PosByAngle, 1, "posByAngle");
    AddBytes(&m_Clones, 1, "clones");
    AddWords(&m_OffsetX, 1, "offsetX");
    AddWords(&m_OffsetXPerClone, 1, "offsetXPerClone");
    AddWords(&m_OffsetY, 1, "offsetY");
    AddWords(&m_OffsetYPerClone, 1, "offsetYPerClone");
    AddBytes(&m_FlipX, 1, "flipX");
    AddBytes(&m_FlipY, 1, "flipY");
    AddWords(&m_Graphic, 1, "graphic");
    AddBytes(&m_Z, 1, "z");
    AddBytes(&m_Transparent, 1, "transparent");
    AddBytes(&m_SameFaction, 1, "sameFaction");
    AddBytes(&m_Faction, 1, "faction");
    AddBytes(&m_Reserved1, 1, "reserved1");
    AddBytes(&m_Enlarge, 1, "enlarge");
    AddBytes(&m_Reserved2, 1, "reserved2");
    AddBytes(&m_MoveType, 1, "moveType");
    AddWords(m_MoveParam, 3, "moveParam");
    if (version >= 211) AddBytes(&m_SyncAutoScroll, 1, "syncAutoScroll");
    AddWords(&m_Speed, 1, "speed");
    AddWords(&m_SpeedPerClone, 1, "speedPerClone");
    // The switch and its two values come together: version 212 has syncAutoScroll but none of
    // these three, version 213 has all four.
    if (version >= 213) {
        AddBytes(&m_UseAccel, 1, "useAccel");
        AddWords(&m_Accel, 1, "accel");
        AddWords(&m_AccelPerClone, 1, "accelPerClone");
    }
    AddWords(&m_Range, 1, "range");
    AddBytes(&m_UseRange, 1, "useRange");
    AddWords(&m_RangePerClone, 1, "rangePerClone");
    AddBytes(&m_KeepAtEnd, 1, "keepAtEnd");
    AddBytes(&m_UseLife, 1, "useLife");
    AddWords(&m_Life, 1, "life");
    AddWords(&m_LifePerClone, 1, "lifePerClone");
    AddBytes(&m_PierceBlocks, 1, "pierceBlocks");
    AddBytes(&m_PierceCharas, 1, "pierceCharas");
    AddBytes(&m_VanishOnShot, 1, "vanishOnShot");
    AddBytes(&m_VanishValue, 1, "vanishValue");
    // The one 32-bit member, hence AddDwords; AddWords would cover only half of it.
    AddDwords(&m_Power, 1, "power");
    AddWords(&m_Reserved3, 1, "reserved3");
    AddBytes(&m_Impact, 1, "impact");
    AddWords(&m_Effect, 1, "effect");
    AddBytes(&m_ItemPalette, 1, "itemPalette");
    AddWords(&m_Item, 1, "item");
    AddBytes(&m_SummonType, 1, "summonType");
    AddBytes(&m_FailIfPlayer, 1, "failIfPlayer");
    if (version >= 197) AddBytes(&m_FailIfEnemy, 1, "failIfEnemy");
    AddBytes(&m_Palette, 1, "palette");
    AddWords(&m_Record, 1, "record");
    AddBytes(&m_FactionType, 1, "factionType");
    AddBytes(&m_ZeroScore, 1, "zeroScore");
    AddBytes(&m_FaceOpposite, 1, "faceOpposite");
}

// Both operands are const here while EqualFields is called on non-const records, hence the casts.
// Only the result 1 means equal.
bool operator==(const cEdShot& a, const cEdShot& b) {
    return const_cast<cEdShot&>(a).EqualFields(const_cast<cEdShot&>(b)) == 1;
}
