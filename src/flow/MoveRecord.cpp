/*
 * Describes cEdMove to its record base as an ordered list of typed, named fields that depends on
 * the data version. Equality goes through the same base by way of EqualFields instead of comparing
 * members here.
 */
#include "flow/MoveRecord.h"

// Each Add call must match the width of its member: bytes for uint8_t, words for int16_t, doubles
// for double. Version 159, for example, registers mirrorRotation and distanceUnit but not
// keepFacing or noMoveAnime, which need 162. A new member needs its own line here, behind a
// version test if older data lacks it.
void cEdMove::RegisterFields(int version) {
    ClearFields();
    AddBytes(&m_DirType, 1, "dirType");
    AddBytes(&m_Dir, 1, "dir");
    AddWords(&m_Angle, 1, "angle");
    AddWords(&m_AnglePerClone, 1, "anglePerClone");
    if (version >= 158) AddBytes(&m_MirrorRotation, 1, "mirrorRotation");
    AddBytes(&m_UseTargetX, 1, "useTargetX");
    AddBytes(&m_UseTargetY, 1, "useTargetY");
    AddWords(&m_TargetX, 1, "targetX");
    AddWords(&m_TargetY, 1, "targetY");
    AddWords(&m_TargetXDot, 1, "targetXDot");
    AddWords(&m_TargetYDot, 1, "targetYDot");
    AddBytes(&m_TargetType, 1, "targetType");
    AddBytes(&m_UntilReached, 1, "untilReached");
    AddBytes(&m_NoHorizontal, 1, "noHorizontal");
    AddBytes(&m_NoVertical, 1, "noVertical");
    AddBytes(&m_FlipX, 1, "flipX");
    AddBytes(&m_FlipY, 1, "flipY");
    AddBytes(&m_ReverseOnTurn, 1, "reverseOnTurn");
    AddBytes(&m_NoJitter, 1, "noJitter");
    if (version >= 162) AddBytes(&m_KeepFacing, 1, "keepFacing");
    AddBytes(&m_SpeedType, 1, "speedType");
    AddWords(&m_Speed, 1, "speed");
    AddWords(&m_SpeedPerClone, 1, "speedPerClone");
    AddWords(&m_Distance, 1, "distance");
    AddWords(&m_DistancePerClone, 1, "distancePerClone");
    if (version >= 159) AddBytes(&m_DistanceUnit, 1, "distanceUnit");
    AddWords(&m_Aux, 1, "aux");
    AddWords(&m_AuxPerClone, 1, "auxPerClone");
    AddBytes(&m_Inertia, 1, "inertia");
    AddWords(&m_MaxSpeed, 1, "maxSpeed");
    AddDoubles(&m_TurnSpeedFactor, 1, "turnSpeedFactor");
    if (version >= 162) AddBytes(&m_NoMoveAnime, 1, "noMoveAnime");
}

// The casts are there because EqualFields is called on non-const records; any result other than 1
// counts as different.
bool operator==(const cEdMove& a, const cEdMove& b) {
    return const_cast<cEdMove&>(a).EqualFields(const_cast<cEdMove&>(b)) == 1;
}
