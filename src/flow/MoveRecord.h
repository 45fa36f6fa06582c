#pragma once
// cEdMove: the movement parameters of the movement commands and the warp.
// Member names describe the straight movement; other kinds reuse them (the
// circular movement keeps its end angle in m_Distance, its radius in m_Aux).
#include <cstdint>

#include "persist/Record.h"

// m_DistanceUnit.
enum eDistanceUnit : uint8_t { kDistanceHbl = 0, kDistanceDot = 1 };

// m_SpeedType of the straight-style movements.
enum eSpeedType : uint8_t { kSpeedTimeAndSpeed = 0, kSpeedTimeAndDistance = 1, kSpeedSpeedAndDistance = 2 };

class cEdMove : public cRecordOf<cEdMove> {
public:
    uint8_t m_DirType = 0;
    uint8_t m_Dir = 0;
    int16_t m_Angle = 0;
    int16_t m_AnglePerClone = 0;
    uint8_t m_MirrorRotation = 1;
    uint8_t m_UseTargetX = 1;
    uint8_t m_UseTargetY = 1;
    int16_t m_TargetX = 0;
    int16_t m_TargetY = 0;
    int16_t m_TargetXDot = 0;
    int16_t m_TargetYDot = 0;
    uint8_t m_TargetType = 0;
    uint8_t m_UntilReached = 1;
    uint8_t m_NoHorizontal = 0;
    uint8_t m_NoVertical = 0;
    uint8_t m_FlipX = 1;
    uint8_t m_FlipY = 0;
    uint8_t m_ReverseOnTurn = 1;
    uint8_t m_NoJitter = 0;
    uint8_t m_KeepFacing = 0;
    uint8_t m_SpeedType = kSpeedTimeAndSpeed;
    int16_t m_Speed = 10;
    int16_t m_SpeedPerClone = 0;
    int16_t m_Distance = 0;
    int16_t m_DistancePerClone = 0;
    uint8_t m_DistanceUnit = kDistanceHbl;
    int16_t m_Aux = 0;
    int16_t m_AuxPerClone = 0;
    uint8_t m_Inertia = 0;
    int16_t m_MaxSpeed = 0;
    double m_TurnSpeedFactor = 1.0;
    uint8_t m_NoMoveAnime = 0;

    void RegisterFields(int version) override;

    friend bool operator==(const cEdMove& a, const cEdMove& b);
};
