#pragma once
// Applying the stage settings to the current stage: the new size of the basic
// page, and the routine that runs when the settings close.
#include <cstdint>

struct cStageSizeEntry {
    int width = 0;
    int height = 0;
    std::uint32_t sideX = 0;  // 1: columns are added or removed at the left
    std::uint32_t sideY = 0;  // 1: rows are added or removed at the top
};

enum class eSizeApply { kUnchanged, kResized, kNoMemory, kFailed };

// Remembers the two side choices, raises the size to the smallest stage and
// resizes the current stage when the size differs. A growth needs twice the
// new size's estimate free. When memory runs short or the resize fails the
// user is told and the stage stays as it was. Applying marks the stage
// modified; a second apply of the same entry changes nothing more.
eSizeApply ApplyStageSize(const cStageSizeEntry& entry);

// When the settings close: the stage is normalised and its undo history rebuilt.
void AfterStageSettings();
