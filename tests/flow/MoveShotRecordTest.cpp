/*
 * Checks that movement and action records load from the layouts of several data versions and save
 * in that of version 576. A record with distinct values is turned into a version's stream by
 * MoveBytes or ShotBytes and read back with LoadFromBytes. The result is compared with the same
 * record after the fields that version lacks have been set to their defaults. Saving the loaded
 * record must then give the 576 stream of that expected record.
 */
#include <gtest/gtest.h>

#include "flow/FlowTestSupport.h"
#include "flow/RecordLayouts.h"
#include "support/TestProject.h"

namespace {

class MoveShotRecordTest : public cTestProject {};

// Every member a value of its own, so a field out of place shows.
cEdMove DistinctMove() {
    cEdMove m;
    // The values count up in stream order. A few are negative, so a signed field that loses its
    // sign shows too.
    m.m_DirType = 1, m.m_Dir = 2, m.m_Angle = -3, m.m_AnglePerClone = 4, m.m_MirrorRotation = 5;
    m.m_UseTargetX = 6, m.m_UseTargetY = 7, m.m_TargetX = 8, m.m_TargetY = -9, m.m_TargetXDot = 10;
    m.m_TargetYDot = 11, m.m_TargetType = 12, m.m_UntilReached = 13, m.m_NoHorizontal = 14, m.m_NoVertical = 15;
    m.m_FlipX = 16, m.m_FlipY = 17, m.m_ReverseOnTurn = 18, m.m_NoJitter = 19, m.m_KeepFacing = 20;
    m.m_SpeedType = 21, m.m_Speed = 22, m.m_SpeedPerClone = 23, m.m_Distance = 24, m.m_DistancePerClone = 25;
    m.m_DistanceUnit = 26, m.m_Aux = 27, m.m_AuxPerClone = 28, m.m_Inertia = 29, m.m_MaxSpeed = 30;
    // The fraction would be lost if the factor passed through an integer on its way.
    m.m_TurnSpeedFactor = 3.1, m.m_NoMoveAnime = 32;
    return m;
}

cEdShot DistinctShot() {
    cEdShot s;
    int16_t n = 1;
    auto next = [&n] { return n++; };
    // The comma operator runs left to right, so m_Count gets 1, m_Formation 2 and the array the
    // numbers after them.
    s.m_Count = static_cast<uint8_t>(next()), s.m_Formation = static_cast<uint8_t>(next());
    for (int16_t& p : s.m_FormParam) p = next();
    s.m_Dir = 6, s.m_AimAtTarget = 7, s.m_AngleOffset = -8, s.m_AngleOffsetPerClone = 9, s.m_MirrorRotation = 10;
    s.m_Spread = 11, s.m_PosByAngle = 12, s.m_Clones = 13, s.m_OffsetX = 14, s.m_OffsetXPerClone = 15;
    s.m_OffsetY = 16, s.m_OffsetYPerClone = 17, s.m_FlipX = 18, s.m_FlipY = 19, s.m_Graphic = 20, s.m_Z = 21;
    s.m_Transparent = 22, s.m_SameFaction = 23, s.m_Faction = 24, s.m_Reserved1 = 25, s.m_Enlarge = 26;
    s.m_Reserved2 = 27, s.m_MoveType = 28, s.m_MoveParam[0] = 29, s.m_MoveParam[1] = 30, s.m_MoveParam[2] = 31;
    s.m_SyncAutoScroll = 32, s.m_Speed = 33, s.m_SpeedPerClone = 34, s.m_UseAccel = 35, s.m_Accel = 36;
    s.m_AccelPerClone = 37, s.m_Range = 38, s.m_UseRange = 39, s.m_RangePerClone = 40, s.m_KeepAtEnd = 41;
    s.m_UseLife = 42, s.m_Life = 43, s.m_LifePerClone = 44, s.m_PierceBlocks = 45, s.m_PierceCharas = 46;
    // The power does not fit in 16 bits, so a field handled too narrowly changes its value.
    s.m_VanishOnShot = 47, s.m_VanishValue = 48, s.m_Power = -123456, s.m_Reserved3 = 50, s.m_Impact = -20;
    s.m_Effect = 52, s.m_ItemPalette = 53, s.m_Item = 54, s.m_SummonType = 55, s.m_FailIfPlayer = 56;
    s.m_FailIfEnemy = 57, s.m_Palette = 58, s.m_Record = 59, s.m_FactionType = 60, s.m_ZeroScore = 61;
    s.m_FaceOpposite = 62;
    return s;
}

TEST_F(MoveShotRecordTest, DefaultsOfNewRecords) {
    cEdMove m;
    // A new record must save exactly as the 576 layout lists it, which also ties the field count
    // to the fields.
    EXPECT_EQ(SavedBytes(m), MoveBytes(576, m).Get());
    EXPECT_EQ(m.m_MirrorRotation, 1);
    EXPECT_EQ(m.m_UseTargetX + m.m_UseTargetY + m.m_UntilReached + m.m_FlipX + m.m_ReverseOnTurn, 5);
    EXPECT_EQ(m.m_Speed, 10);
    EXPECT_EQ(m.m_TurnSpeedFactor, 1.0);

    cEdShot s;
    EXPECT_EQ(s.m_MirrorRotation + s.m_FlipX + s.m_SameFaction + s.m_Enlarge, 4);
    EXPECT_EQ(s.m_FlipY, 0);
}

// Older files lack the later fields; those keep their defaults and the record
// saves in the current layout.
TEST_F(MoveShotRecordTest, MovementRecordsOfEveryLayout) {
    const cEdMove distinct = DistinctMove();
    // The versions stand on both sides of each change: 157 and 158, 158 and 159, 161 and 162. A
    // new field needs its own pair here and a matching reset below.
    for (int version : {150, 157, 158, 159, 161, 162, 576}) {
        SCOPED_TRACE(version);
        cEdMove loaded;
        ASSERT_TRUE(LoadFromBytes(loaded, version, MoveBytes(version, distinct)));
        cEdMove expected = distinct;
        const cEdMove defaults;
        // The resets add up. Version 150 takes all four defaults, 158 takes three, since it
        // already stores the mirror flag, and 161 takes the last two.
        if (version < 158) expected.m_MirrorRotation = defaults.m_MirrorRotation;
        if (version < 159) expected.m_DistanceUnit = defaults.m_DistanceUnit;
        if (version < 162)
            expected.m_KeepFacing = defaults.m_KeepFacing, expected.m_NoMoveAnime = defaults.m_NoMoveAnime;
        EXPECT_TRUE(loaded == expected);
        // The version loaded from must leave no trace in the saved bytes.
        EXPECT_EQ(SavedBytes(loaded), MoveBytes(576, expected).Get());
    }
}

TEST_F(MoveShotRecordTest, ActionRecordsOfEveryLayout) {
    const cEdShot distinct = DistinctShot();
    // 196, 210 and 212 are the last versions before a field or group of fields was added, and the
    // number after each is the first to have it.
    for (int version : {150, 158, 196, 197, 210, 211, 212, 213, 576}) {
        SCOPED_TRACE(version);
        cEdShot loaded;
        ASSERT_TRUE(LoadFromBytes(loaded, version, ShotBytes(version, distinct)));
        cEdShot expected = distinct;
        const cEdShot defaults;
        if (version < 158) expected.m_MirrorRotation = defaults.m_MirrorRotation;
        if (version < 197) expected.m_FailIfEnemy = defaults.m_FailIfEnemy;
        if (version < 211) expected.m_SyncAutoScroll = defaults.m_SyncAutoScroll;
        // The three acceleration fields came in together, so 212 lacks them all while it already
        // has m_SyncAutoScroll.
        if (version < 213) {
            expected.m_UseAccel = defaults.m_UseAccel;
            expected.m_Accel = defaults.m_Accel;
            expected.m_AccelPerClone = defaults.m_AccelPerClone;
        }
        EXPECT_TRUE(loaded == expected);
        EXPECT_EQ(SavedBytes(loaded), ShotBytes(576, expected).Get());
    }
}

}  // namespace
