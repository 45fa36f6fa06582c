#include "stage/StageSizeFigures.h"

#include <algorithm>

#include "base/Log.h"
#include "stage/Stage.h"
#include "stage/StageHistoryHook.h"
#include "text/Sjis.h"

std::array<int, 4> HiddenWidths(cStageSettings limits, int width, int height) {
    limits.ClampScrollLimits(width, height);
    return {limits.m_ScrollMinX, width - limits.m_ScrollMaxX - 1, limits.m_ScrollMinY,
            height - limits.m_ScrollMaxY - 1};
}

std::string HiddenWidthLabel(int blocks) { return FormatMessageTextf(text::Sjis("隠れる幅 %d(bl)").c_str(), blocks); }

cSizeMemory SizeMemory(const cEdStage& stage, int width, int height, std::uint64_t freeMemory,
                       const cStageHistoryHook& history) {
    const std::uint64_t each = std::max<std::uint64_t>(history.EstimateSnapshotBytes(width, height), 1);
    cSizeMemory figures;
    // The stage itself and room for one step that changes all of it.
    figures.use = 2 * each;
    // A resize empties the history, so what the history holds counts as free;
    // the history itself stays until a resize is carried out.
    figures.limit = history.EstimateSnapshotBytes(stage.m_Width, stage.m_Height) + freeMemory + history.HeldBytes();
    figures.undoCount = stage.m_UndoCount;
    const std::uint64_t rest = figures.limit > figures.use ? figures.limit - figures.use : 0;
    figures.undoPossible = static_cast<int>(std::min<std::uint64_t>(rest / each, 1u << 30));
    return figures;
}

std::string SizeMemoryText(const cSizeMemory& figures) {
    return FormatMessageTextf("%9llu KB\r\n%9llu KB\r\n", static_cast<unsigned long long>(figures.use / 1024),
                              static_cast<unsigned long long>(figures.limit / 1024));
}

std::string UndoCountLine(const cSizeMemory& figures) {
    if (figures.undoPossible >= figures.undoCount) return {};
    return FormatMessageTextf(text::Sjis("※元に戻せる回数 %d → %d").c_str(), figures.undoCount, figures.undoPossible);
}
