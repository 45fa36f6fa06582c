#pragma once
// The parts of a stage that the stage settings edit.
class cEdStage;

// Copies the settings, name, backgrounds, rankings and auto-vanish distances
// of `from` into `to`. The cells and the palette are never copied: a full
// stage is hundreds of megabytes, and the settings work on a small one.
void CopyStageSettings(const cEdStage& from, cEdStage& to);
