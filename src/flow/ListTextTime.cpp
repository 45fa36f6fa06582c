#include "flow/ListTextTime.h"

#include <algorithm>
#include <vector>

#include "app/Project.h"
#include "flow/CommandParamsSpeed.h"
#include "flow/MoveRecord.h"

namespace {

constexpr long long kAnimeRunTimeMax = 9999;
constexpr int kRunForthAndBack = 2;  // "往復実行"

template <class T>
const T* RecordAt(const std::vector<T>& records, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < records.size() ? &records[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

template <class T>
long long FrameTimeSum(const T* record) {
    long long sum = 0;
    if (record) {
        for (const auto& frame : record->m_Frames) sum += frame.m_Time;
    }
    return sum;
}

// Parameter 1 of every character and screen effect kind is its running time.
template <class T>
long long KindEffectRunTime(const std::vector<T>& records, int effect, int runType) {
    const T* record = RecordAt(records, effect);
    const long long time = record ? record->m_Params[0] : 0;
    return runType == kRunForthAndBack ? time * 2 : time;
}

}  // namespace

double StraightMoveTime(const cEdMove& move) {
    if (move.m_Speed == 0) return 0.0;
    return cmd::DistanceInDots(move.m_Distance, move.m_DistanceUnit) / (move.m_Speed / 10.0) / 6.0;
}

double CircleMoveTime(const cEdMove& move) {
    if (move.m_Speed == 0) return 0.0;
    // For the circular movement m_Angle is the start and m_Distance the end angle.
    return static_cast<double>(move.m_Distance - move.m_Angle) / move.m_Speed * 10.0 / 6.0;
}

long long AnimeRunTime(int anime) {
    return std::min(FrameTimeSum(RecordAt(g_Project.m_Database.m_Animes, anime)), kAnimeRunTimeMax);
}

long long EffectRunTime(int effect) { return FrameTimeSum(RecordAt(g_Project.m_Database.m_Effects, effect)); }

long long CharaEffectRunTime(int effect, int runType) {
    return KindEffectRunTime(g_Project.m_Database.m_CharaEffects, effect, runType);
}

long long ScrEffectRunTime(int effect, int runType) {
    return KindEffectRunTime(g_Project.m_Database.m_ScrEffects, effect, runType);
}
