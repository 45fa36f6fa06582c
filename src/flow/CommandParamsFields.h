#pragma once
// Names for every value a command dialog edits, wherever it is stored: the
// command's own fields, its cEdMove, its cEdShot or an element of m_Params.
// Layouts, enabling rules and defaults speak of fields through these ids, and
// a dialog reads and writes any of them through GetField / SetField.
#include <cstdint>

class cEdCommand;

namespace cmd {

enum class eGroup : uint8_t { kCommand, kMove, kShot, kParam };

// The command's own fields. kText and kFlows are not numbers: their rows bind
// to m_Text and to the flow editor on m_Flows.
enum eCmdField : uint8_t { kTime, kTimePerClone, kParallel, kSound, kSoundOnScreenOnly, kAnime, kText, kFlows };

// cEdMove, in record order.
enum eMoveField : uint8_t {
    kMoveDirType,
    kMoveDir,
    kMoveAngle,
    kMoveAnglePerClone,
    kMoveMirrorRotation,
    kMoveUseTargetX,
    kMoveUseTargetY,
    kMoveTargetX,
    kMoveTargetY,
    kMoveTargetXDot,
    kMoveTargetYDot,
    kMoveTargetType,
    kMoveUntilReached,
    kMoveNoHorizontal,
    kMoveNoVertical,
    kMoveFlipX,
    kMoveFlipY,
    kMoveReverseOnTurn,
    kMoveNoJitter,
    kMoveKeepFacing,
    kMoveSpeedType,
    kMoveSpeed,
    kMoveSpeedPerClone,
    kMoveDistance,
    kMoveDistancePerClone,
    kMoveDistanceUnit,
    kMoveAux,
    kMoveAuxPerClone,
    kMoveInertia,
    kMoveMaxSpeed,
    kMoveTurnSpeedFactor,  // read and written in tenths (10 = 1.0)
    kMoveNoMoveAnime,
    kMoveFieldCount,
};

// cEdShot, in record order; the three-element arrays are one id per element
// and the reserved fields are left out.
enum eShotField : uint8_t {
    kShotCount,
    kShotFormation,
    kShotFormParam1,
    kShotFormParam2,
    kShotFormParam3,
    kShotDir,
    kShotAimAtTarget,
    kShotAngleOffset,
    kShotAngleOffsetPerClone,
    kShotMirrorRotation,
    kShotSpread,
    kShotPosByAngle,
    kShotClones,
    kShotOffsetX,
    kShotOffsetXPerClone,
    kShotOffsetY,
    kShotOffsetYPerClone,
    kShotFlipX,
    kShotFlipY,
    kShotGraphic,
    kShotZ,
    kShotTransparent,
    kShotSameFaction,
    kShotFaction,
    kShotEnlarge,
    kShotMoveType,  // the sword's sword type
    kShotMoveParam1,
    kShotMoveParam2,
    kShotMoveParam3,
    kShotSyncAutoScroll,
    kShotSpeed,
    kShotSpeedPerClone,
    kShotUseAccel,
    kShotAccel,
    kShotAccelPerClone,
    kShotRange,
    kShotUseRange,
    kShotRangePerClone,
    kShotKeepAtEnd,
    kShotUseLife,
    kShotLife,
    kShotLifePerClone,
    kShotPierceBlocks,
    kShotPierceCharas,
    kShotVanishOnShot,
    kShotVanishValue,
    kShotPower,
    kShotImpact,
    kShotEffect,
    kShotItemPalette,
    kShotItem,
    kShotSummonType,
    kShotFailIfPlayer,
    kShotFailIfEnemy,
    kShotPalette,
    kShotRecord,
    kShotFactionType,
    kShotZeroScore,
    kShotFaceOpposite,
    kShotFieldCount,
};

struct cFieldId {
    eGroup group = eGroup::kCommand;
    int index = 0;  // an eCmdField, eMoveField, eShotField or parameter index

    friend bool operator==(const cFieldId&, const cFieldId&) = default;
};

constexpr cFieldId Cmd(eCmdField f) { return {eGroup::kCommand, f}; }
constexpr cFieldId Move(eMoveField f) { return {eGroup::kMove, f}; }
constexpr cFieldId Shot(eShotField f) { return {eGroup::kShot, f}; }
constexpr cFieldId Param(int index) { return {eGroup::kParam, index}; }

// The value of a field; 0 when the command lacks its record or element.
int32_t GetField(const cEdCommand& c, cFieldId field);

// Stores a value (cut to the member's width); nothing happens when the
// command lacks the record or element.
void SetField(cEdCommand& c, cFieldId field, int32_t value);

}  // namespace cmd
