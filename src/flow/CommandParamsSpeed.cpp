/*
 * Checks that a movement's distance in dots divided by its speed is not too close to zero, and
 * builds the dialog texts about it. CheckDistanceOverSpeed is the complete test: it first asks
 * whether the rule applies to the command, then compares, and returns a message just on refusal.
 * The displayed ratio is a floating-point value, while the decision is made in integers.
 */
#include "flow/CommandParamsSpeed.h"

#include <cstdlib>

#include "base/Log.h"
#include "flow/CommandRecord.h"
#include "text/Sjis.h"

namespace cmd {
namespace {

bool UsesTheRule(eCommandKind kind) {
    return kind == kCmdStraightMove || kind == kCmdTurnBackMove || kind == kCmdChargeMove || kind == kCmdHomingMove ||
           kind == kCmdAvoidScreenMove;
}

}  // namespace

// Any unit other than dots is taken as hbl, so 3 hbl become 48 dots.
int DistanceInDots(int distance, int distanceUnit) {
    constexpr int kDotsPerHbl = 16;
    return distanceUnit == kDistanceDot ? distance : distance * kDotsPerHbl;
}

// The sign is kept, so a negative distance or speed shows as a negative ratio.
double DistanceOverSpeed(int distance, int distanceUnit, int speed) {
    if (speed == 0) return 0.0;
    return static_cast<double>(DistanceInDots(distance, distanceUnit)) / speed;
}

// |dots / speed| >= 0.10, in integers so that 16 / 160 is exactly on the line.
bool DistanceOverSpeedValid(int distance, int distanceUnit, int speed) {
    // Widened to long long so that multiplying by 10 cannot overflow. At 1 hbl, speed 160 passes
    // (160 >= 160) and speed 161 fails (160 < 161). A speed of 0 is refused whatever the distance.
    long long dots = DistanceInDots(distance, distanceUnit);
    return speed != 0 && std::llabs(dots) * 10 >= std::llabs(speed);
}

bool DistanceOverSpeedApplies(const cEdCommand& c) {
    // m_Move is tested before it is read, and CheckDistanceOverSpeed relies on that when it
    // dereferences the pointer.
    return UsesTheRule(c.Kind()) && c.m_Move && c.m_Move->m_SpeedType == kSpeedSpeedAndDistance;
}

std::string DistanceOverSpeedMessage() { return text::Sjis("「距離÷速度」を0.10以上、または-0.10以下にして下さい！"); }

std::string DistanceOverSpeedRatioText(const cEdCommand& c) {
    double ratio =
        c.m_Move ? DistanceOverSpeed(c.m_Move->m_Distance, c.m_Move->m_DistanceUnit, c.m_Move->m_Speed) : 0.0;
    // The format is converted to Shift-JIS before the number goes in; the temporary string lives
    // until the call has returned.
    return FormatMessageTextf(text::Sjis("距離(dot)÷速度　＝　%0.2lf (※分身は無視)").c_str(), ratio);
}

std::string DistanceOverSpeedNote() { return text::Sjis("※距離(dot)÷速度を0.10以上(-0.10以下)にすること"); }

std::optional<std::string> CheckDistanceOverSpeed(const cEdCommand& c) {
    if (!DistanceOverSpeedApplies(c)) return std::nullopt;
    const cEdMove& m = *c.m_Move;
    if (DistanceOverSpeedValid(m.m_Distance, m.m_DistanceUnit, m.m_Speed)) return std::nullopt;
    return DistanceOverSpeedMessage();
}

}  // namespace cmd
