/*
 * Writes out by hand the byte streams that tests feed to the loader or compare with saved records,
 * so that a slip in the record code cannot hide in the expected bytes. A stream is a field count,
 * the fields in order, then a string count with its strings. PlainCommandBytes builds on
 * CommandBaseBytes and appends the remaining parts of a command.
 */
#pragma once
// Expected record streams of the movement and action records, field by field
// as the file format lists them, for any data version.
#include "flow/MoveRecord.h"
#include "flow/ShotRecord.h"
#include "support/Bytes.h"

inline cBytes MoveBytes(int version, const cEdMove& m) {
    // The count must agree with the version checks below: 28 fields at first, one more at 158, one
    // more at 159 and two more at 162.
    int fields = version >= 162 ? 32 : version >= 159 ? 30 : version >= 158 ? 29 : 28;
    cBytes b;
    b.U32(static_cast<uint32_t>(fields)).U8(m.m_DirType).U8(m.m_Dir).U16(m.m_Angle).U16(m.m_AnglePerClone);
    if (version >= 158) b.U8(m.m_MirrorRotation);
    b.U8(m.m_UseTargetX).U8(m.m_UseTargetY).U16(m.m_TargetX).U16(m.m_TargetY).U16(m.m_TargetXDot).U16(m.m_TargetYDot);
    b.U8(m.m_TargetType).U8(m.m_UntilReached).U8(m.m_NoHorizontal).U8(m.m_NoVertical).U8(m.m_FlipX).U8(m.m_FlipY);
    b.U8(m.m_ReverseOnTurn).U8(m.m_NoJitter);
    // The stream carries no field names, so position is all that tells fields apart. Of the two
    // fields added at 162, this one sits in the middle and the other at the end.
    if (version >= 162) b.U8(m.m_KeepFacing);
    b.U8(m.m_SpeedType).U16(m.m_Speed).U16(m.m_SpeedPerClone).U16(m.m_Distance).U16(m.m_DistancePerClone);
    if (version >= 159) b.U8(m.m_DistanceUnit);
    b.U16(m.m_Aux).U16(m.m_AuxPerClone).U8(m.m_Inertia).U16(m.m_MaxSpeed).F64(m.m_TurnSpeedFactor);
    if (version >= 162) b.U8(m.m_NoMoveAnime);
    // The closing 0 is the string count; a movement record has none.
    return b.U32(0);
}

inline cBytes ShotBytes(int version, const cEdShot& s) {
    // Each comparison counts as 1 when true. Version 200 gives 58 - 0 - 0 - 1 - 3 = 54, and
    // version 150 gives 58 - 1 - 1 - 1 - 3 = 52. The arrays m_FormParam and m_MoveParam count as
    // one field each, although all their elements are written.
    int fields = 58 - (version < 158) - (version < 197) - (version < 211) - 3 * (version < 213);
    cBytes b;
    b.U32(static_cast<uint32_t>(fields)).U8(s.m_Count).U8(s.m_Formation);
    for (int16_t p : s.m_FormParam) b.U16(p);
    b.U8(s.m_Dir).U8(s.m_AimAtTarget).U16(s.m_AngleOffset).U16(s.m_AngleOffsetPerClone);
    if (version >= 158) b.U8(s.m_MirrorRotation);
    b.U16(s.m_Spread).U8(s.m_PosByAngle).U8(s.m_Clones);
    b.U16(s.m_OffsetX).U16(s.m_OffsetXPerClone).U16(s.m_OffsetY).U16(s.m_OffsetYPerClone);
    b.U8(s.m_FlipX).U8(s.m_FlipY).U16(s.m_Graphic).U8(s.m_Z).U8(s.m_Transparent).U8(s.m_SameFaction);
    b.U8(s.m_Faction).U8(s.m_Reserved1).U8(s.m_Enlarge).U8(s.m_Reserved2).U8(s.m_MoveType);
    for (int16_t p : s.m_MoveParam) b.U16(p);
    if (version >= 211) b.U8(s.m_SyncAutoScroll);
    b.U16(s.m_Speed).U16(s.m_SpeedPerClone);
    if (version >= 213) b.U8(s.m_UseAccel).U16(s.m_Accel).U16(s.m_AccelPerClone);
    b.U16(s.m_Range).U8(s.m_UseRange).U16(s.m_RangePerClone).U8(s.m_KeepAtEnd).U8(s.m_UseLife);
    b.U16(s.m_Life).U16(s.m_LifePerClone).U8(s.m_PierceBlocks).U8(s.m_PierceCharas).U8(s.m_VanishOnShot);
    // The impact takes a single byte, so -20 is written as 236, whereas the power takes four.
    b.U8(s.m_VanishValue).I32(s.m_Power).U16(s.m_Reserved3).U8(static_cast<uint8_t>(s.m_Impact)).U16(s.m_Effect);
    b.U8(s.m_ItemPalette).U16(s.m_Item).U8(s.m_SummonType).U8(s.m_FailIfPlayer);
    if (version >= 197) b.U8(s.m_FailIfEnemy);
    b.U8(s.m_Palette).U16(s.m_Record).U8(s.m_FactionType).U8(s.m_ZeroScore).U8(s.m_FaceOpposite);
    return b.U32(0);
}

// The base stream of a command: eight fields, then its one string.
inline cBytes CommandBaseBytes(uint8_t host, uint8_t kind, int16_t time = 0, int16_t timePerClone = 0,
                               uint8_t parallel = 0, int16_t sound = 0, uint8_t soundOnScreenOnly = 1,
                               int16_t anime = 0, const std::string& text = "") {
    cBytes b;
    b.U32(8).U8(host).U8(kind).U16(time).U16(timePerClone).U8(parallel).U16(sound).U8(soundOnScreenOnly);
    // The 1 is the string count, written even when the text is empty.
    return b.U16(anime).U32(1).Str(text);
}

// A whole command stream without movement, action record or flows.
inline cBytes PlainCommandBytes(uint8_t host, uint8_t kind, const std::vector<int32_t>& params, int16_t time = 0) {
    cBytes b = CommandBaseBytes(host, kind, time);
    // The three zeros stand for the parts this command does without. The parameter count follows
    // even when it is 0.
    b.U32(0).U32(0).U32(0).U32(static_cast<uint32_t>(params.size()));
    for (int32_t p : params) b.I32(p);
    return b;
}
