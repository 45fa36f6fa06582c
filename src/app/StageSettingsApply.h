#pragma once
// The stage settings over the current stage: what the sheet shows while a new
// size is entered, applying the sheet's result (the edited settings and the
// new size), the BGM preview, and the routine that runs when the sheet closes.
#include "stage/StageSizeFigures.h"

class cEdStage;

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

// The sheet's OK or 適用: the parts of `edited` that the sheet edits
// (CopyStageSettings) go into the current stage, then the size as
// ApplyStageSize applies it. The stage is marked modified.
eSizeApply ApplyStageSettings(const cEdStage& edited, const cStageSizeEntry& size);

// The memory figures of the entered size against the current stage and the
// machine's free memory. The undo history is left as it is: only a resize
// carried out empties it.
cSizeMemory EnteredSizeMemory(const cStageSizeEntry& entry);

// "再生" beside the BGM: plays the chosen entry of the project's BGM with the
// loop setting as `settings` stand. False after a failure was shown.
bool PreviewStageBgm(const cEdStage& settings);

// When the settings close: the stage is normalised, its undo history rebuilt
// and its background picture read again.
void AfterStageSettings();
