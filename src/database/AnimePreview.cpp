#include "database/AnimePreview.h"

#include <algorithm>
#include <limits>

cAnimeStep PreviewStep(int32_t cell, int32_t time) {
    // Times outside the edit's range come only from damaged files; keep them finite.
    const int64_t ticks = std::clamp<int64_t>(int64_t{time} * kTicksPerTenth, 0, std::numeric_limits<int32_t>::max());
    return {cell, static_cast<int32_t>(ticks)};
}

void cAnimePreview::Start(const cEdAnime& anime) { Start(PreviewSequence(anime.m_Frames), anime.m_SampleStart); }

void cAnimePreview::Start(const cEdEffect& effect) { Start(PreviewSequence(effect.m_Frames), 0); }

void cAnimePreview::Start(std::vector<cAnimeStep> steps, int32_t firstCell) {
    m_Steps = std::move(steps);
    m_FirstCell = firstCell;
    m_Elapsed = 0;
    m_Step = NextShown(m_Steps.size() - 1);  // the loop marker is followed by the first frame
}

std::size_t cAnimePreview::NextShown(std::size_t step) const {
    const std::size_t frames = m_Steps.size() - 1;
    for (std::size_t tried = 0; tried < frames; ++tried) {
        step = step + 1 < frames ? step + 1 : 0;
        if (m_Steps[step].ticks > 0) return step;
    }
    return 0;
}

void cAnimePreview::Tick() {
    // No frames, or none that lasts a tick: nothing moves.
    if (m_Steps[m_Step].ticks <= 0) return;
    if (++m_Elapsed < m_Steps[m_Step].ticks) return;
    m_Elapsed = 0;
    m_Step = NextShown(m_Step);
}

int32_t cAnimePreview::Frame() const {
    const cAnimeStep& step = m_Steps[m_Step];
    // A damaged cell number stops at the end of the range.
    const int64_t frame = int64_t{m_FirstCell} + (step.ticks == kLoopMarker ? 0 : step.cell);
    return static_cast<int32_t>(std::min<int64_t>(frame, std::numeric_limits<int32_t>::max()));
}

std::optional<cSheetRect> EffectCellRect(const cEdEffect& effect, int cell, int sheetWidth, int sheetHeight) {
    const int width = effect.m_CellWidth, height = effect.m_CellHeight;
    if (width <= 0 || height <= 0 || sheetWidth <= 0 || sheetHeight <= 0 || cell < 0) return std::nullopt;
    const int perRow = sheetWidth / width;
    const int rows = sheetHeight / height;
    if (int64_t{cell} >= int64_t{perRow} * rows) return std::nullopt;
    // Within the sheet, so every figure fits an int.
    return cSheetRect{cell % perRow * width, cell / perRow * height, width, height};
}
