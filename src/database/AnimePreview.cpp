#include "database/AnimePreview.h"

#include <algorithm>
#include <limits>

std::vector<cAnimeStep> PreviewSequence(const std::vector<cEdAnimeFrame>& frames) {
    std::vector<cAnimeStep> steps;
    for (const cEdAnimeFrame& frame : frames) {
        // Times outside the edit's range come only from damaged files; keep them finite.
        int64_t ticks =
            std::clamp<int64_t>(int64_t{frame.m_Time} * kTicksPerTenth, 0, std::numeric_limits<int32_t>::max());
        steps.push_back({frame.m_Cell, static_cast<int32_t>(ticks)});
    }
    steps.push_back(cAnimeStep{});
    return steps;
}

void cAnimePreview::Start(const cEdAnime& anime) {
    m_Steps = PreviewSequence(anime.m_Frames);
    m_Step = 0;
    m_Elapsed = 0;
    m_SampleStart = anime.m_SampleStart;
}

void cAnimePreview::Tick() {
    if (m_Steps[m_Step].ticks == kLoopMarker) return;  // no frames: nothing moves
    if (++m_Elapsed < m_Steps[m_Step].ticks) return;
    m_Elapsed = 0;
    if (m_Steps[++m_Step].ticks == kLoopMarker) m_Step = 0;
}

int32_t cAnimePreview::Frame() const {
    const cAnimeStep& step = m_Steps[m_Step];
    // A damaged cell number stops at the end of the range.
    const int64_t frame = int64_t{m_SampleStart} + (step.ticks == kLoopMarker ? 0 : step.cell);
    return static_cast<int32_t>(std::min<int64_t>(frame, std::numeric_limits<int32_t>::max()));
}
