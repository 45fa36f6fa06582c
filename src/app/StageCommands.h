#pragma once
// The stage file commands of the main window, on the project's current stage:
// open, save, and loading a stage palette file. They talk to the user through
// the platform services; the window refreshes itself afterwards.
#include <functional>

// The end of every command that replaces the stage's content (new, open,
// close, a stage palette loaded): the tools start afresh, a new undo history,
// the stage's background picture, and the stage announced as replaced,
// modified or not.
void StageReplaced(bool modified);

// "ステージを開く": 1 when a stage was loaded; it is then the open stage, not
// modified, with a new undo history. Anything else keeps the stage that was
// open before. `keepWaiting` runs while the file loads (see LoadStageFile).
int OpenStage(const std::function<bool()>& keepWaiting = {});

// Saves the current stage. With `overwrite` its own file is rewritten when it
// has one of the current version; otherwise (a new stage, a file of an older
// version, or "save as") a file is chosen. 1 when saved or when an unmodified
// stage needed no writing; 0 when cancelled or when the write failed (the
// stage then stays modified).
int SaveStage(int overwrite);

// "ステージパレットの読み込み": 1 when the stage palette was replaced from the
// chosen file (the stage is then modified); a file that cannot be read is
// reported and changes nothing.
int OpenStagePalette();
