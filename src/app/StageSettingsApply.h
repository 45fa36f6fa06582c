#pragma once
// Applying the stage settings to the current stage: the new size of the basic
// page, and the routine that runs when the settings close.
#include "stage/StageSizeFigures.h"

enum class eSizeApply { kUnchanged, kResized, kNoMemory, kFailed };

// What the size entry shows when the page opens: the current stage's size
// and the sides chosen last time.
cStageSizeEntry OpeningSizeEntry();

// Remembers the two side choices, raises the size to the smallest stage and
// resizes the current stage when the size differs. A growth needs twice the
// new size's estimate free. When memory runs short or the resize fails the
// user is told and the stage stays as it was. Applying marks the stage
// modified; a second apply of the same entry changes nothing more.
eSizeApply ApplyStageSize(const cStageSizeEntry& entry);

// When the settings close: the stage is normalised, its undo history rebuilt
// and its background picture read again.
void AfterStageSettings();
