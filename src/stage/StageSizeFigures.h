#pragma once
// What the size part of the stage settings shows while a new size is entered:
// the width each scroll limit hides, and the memory the new size will take.
#include <array>
#include <cstdint>
#include <string>

#include "stage/StageSettings.h"

class cEdStage;
class cStageHistoryHook;

// The new size as entered, and the sides a resize works at.
struct cStageSizeEntry {
    int width = 0;
    int height = 0;
    std::uint32_t sideX = 0;  // 1: columns are added or removed at the left
    std::uint32_t sideY = 0;  // 1: rows are added or removed at the top
};

// Sizes below these are raised to them when applied.
inline constexpr int kStageMinWidth = 20;
inline constexpr int kStageMinHeight = 15;

// The columns or rows hidden by the left, right, top and bottom scroll limit
// (each clamped as a width × height stage would clamp it): "隠れる幅 %d(bl)".
std::array<int, 4> HiddenWidths(cStageSettings limits, int width, int height);
std::string HiddenWidthLabel(int blocks);

struct cSizeMemory {
    std::uint64_t use = 0;    // bytes the stage and its history will need
    std::uint64_t limit = 0;  // bytes the stage and its history hold now plus what is free
    int undoCount = 0;        // the stage's undo count
    int undoPossible = 0;     // how many steps the rest would hold
};

// The figures for a width × height entry with `freeMemory` bytes free. The
// history is only asked, never emptied: the user may still cancel.
cSizeMemory SizeMemory(const cEdStage& stage, int width, int height, std::uint64_t freeMemory,
                       const cStageHistoryHook& history);
// "%9u KB\r\n%9u KB\r\n" with the use and the limit.
std::string SizeMemoryText(const cSizeMemory& figures);
// "※元に戻せる回数 %d → %d" when the undo count would have to fall; else empty.
std::string UndoCountLine(const cSizeMemory& figures);
