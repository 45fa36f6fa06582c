// Rows of the movement kinds, "ウエイト" to "ジャンプ".
#include "flow/CommandParamsWords.h"
#include "flow/CommandRecord.h"
#include "flow/ListTextFormat.h"
#include "flow/ListTextKinds.h"
#include "flow/ListTextTime.h"

namespace {

// m_DirType of the straight movement.
constexpr int kDirByTarget = 1;

// m_SpeedType of the circular movement.
constexpr int kCircleByTime = 0, kCircleBySpeed = 1;

// Jump parameters: type, highest-jump height, lowest-jump height.
constexpr std::size_t kJumpType = 0, kJumpHighest = 2, kJumpLowest = 4;
constexpr int kJumpByInertia = 2;

// Kinds whose speed type may be "速度と距離を指定" run for an estimated time.
std::string StraightPrefix(const cEdCommand& c, const cEdMove& m) {
    return m.m_SpeedType == kSpeedSpeedAndDistance ? EstimatePrefix(c, StraightMoveTime(m)) : TimePrefix(c, c.m_Time);
}

std::string SpeedBlock(const cEdCommand& c, const cEdMove& m) {
    const char* unit = m.m_DistanceUnit == kDistanceDot ? "dot" : "";
    switch (m.m_SpeedType) {
        case kSpeedTimeAndSpeed:
            return SjisTextf(" 時%d 速%d", c.m_Time, m.m_Speed);
        case kSpeedTimeAndDistance:
            return SjisTextf(" 時%d 距%d%s", c.m_Time, m.m_Distance, unit);
        case kSpeedSpeedAndDistance:
            return SjisTextf(" 速%d 距%d%s", m.m_Speed, m.m_Distance, unit);
        default:
            return {};
    }
}

// Where a straight (or off-screen-avoiding) movement heads: a direction and
// angle, or target coordinates as far as they are switched on. The
// off-screen-avoiding movement has no direction type, so whatever a file left
// there it heads by direction.
std::string Heading(const cEdCommand& c, const cEdMove& m) {
    if (c.Kind() == kCmdStraightMove && m.m_DirType == kDirByTarget) {
        const std::string x = m.m_UseTargetX ? std::to_string(m.m_TargetX) : "-";
        const std::string y = m.m_UseTargetY ? std::to_string(m.m_TargetY) : "-";
        return SjisTextf(" 目標(%s,%s)", x.c_str(), y.c_str());
    }
    std::string heading = SjisTextf(" %s", cmd::MoveDirections()[m.m_Dir].c_str());
    if (m.m_Angle != 0) heading += std::to_string(m.m_Angle);
    return heading;
}

cRowParts CircleRow(const cEdCommand& c, const cEdMove& m) {
    const bool bySpeed = m.m_SpeedType == kCircleBySpeed;
    std::string details;
    if (m.m_SpeedType == kCircleByTime) details = SjisTextf(" 時%d", c.m_Time);
    if (bySpeed) details = SjisTextf(" 速%d", m.m_Speed);
    details += SjisTextf(" 角%d～%d", m.m_Angle, m.m_Distance);
    return {bySpeed ? EstimatePrefix(c, CircleMoveTime(m)) : TimePrefix(c, c.m_Time), details};
}

std::string JumpHeight(const cEdCommand& c) {
    if (c.Param(kJumpType) == kJumpByInertia)
        return SjisTextf(" 高さ%d～%d", c.Param(kJumpLowest), c.Param(kJumpHighest));
    return SjisTextf(" 高さ%d", c.Param(kJumpHighest));
}

}  // namespace

cRowParts MoveKindRow(const cEdCommand& c) {
    const cEdMove& m = MoveOf(c);
    switch (c.Kind()) {
        case kCmdStraightMove:
        case kCmdAvoidScreenMove:
            return {StraightPrefix(c, m), Heading(c, m) + SpeedBlock(c, m)};
        case kCmdTurnBackMove:
        case kCmdChargeMove:
        case kCmdHomingMove:
            return {StraightPrefix(c, m), SpeedBlock(c, m)};
        case kCmdCircleMove:
            return CircleRow(c, m);
        case kCmdChangeDir:
            return {TimePrefix(c, c.m_Time), SjisTextf(" %s", cmd::FacingChoices()[c.Param(0)].c_str())};
        case kCmdJump:
            return {UnknownTimePrefix(c), JumpHeight(c)};
        default:
            return {TimePrefix(c, c.m_Time), {}};  // wait, disable movement
    }
}
