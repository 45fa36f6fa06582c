/*
 * Turns movement settings and database records into the times that command rows show. Movements
 * are computed from speed and distance, while animations and effects ask ProjectRefs() for their
 * totals.
 */
#include "flow/ListTextTime.h"

#include <algorithm>

#include "flow/CommandParamsSpeed.h"
#include "flow/MoveRecord.h"
#include "refs/ProjectRefs.h"

namespace {

constexpr long long kAnimeRunTimeMax = 9999;
constexpr int kRunForthAndBack = 2;  // "往復実行"

long long ForthAndBack(long long time, int runType) { return runType == kRunForthAndBack ? time * 2 : time; }

}  // namespace

double StraightMoveTime(const cEdMove& move) {
    if (move.m_Speed == 0) return 0.0;
    // 120 dots at m_Speed 20 give 120 / 2.0 / 6 = 10, one second.
    return cmd::DistanceInDots(move.m_Distance, move.m_DistanceUnit) / (move.m_Speed / 10.0) / 6.0;
}

double CircleMoveTime(const cEdMove& move) {
    if (move.m_Speed == 0) return 0.0;
    // For the circular movement m_Angle is the start and m_Distance the end angle.
    return static_cast<double>(move.m_Distance - move.m_Angle) / move.m_Speed * 10.0 / 6.0;
}

// Only animations are capped; effect times pass through unlimited.
long long AnimeRunTime(int anime) { return std::min(ProjectRefs().AnimeFrameTime(anime), kAnimeRunTimeMax); }

long long EffectRunTime(int effect) { return ProjectRefs().EffectFrameTime(effect); }

long long CharaEffectRunTime(int effect, int runType) {
    return ForthAndBack(ProjectRefs().CharaEffectTime(effect), runType);
}

long long ScrEffectRunTime(int effect, int runType) {
    return ForthAndBack(ProjectRefs().ScrEffectTime(effect), runType);
}
