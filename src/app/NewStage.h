#pragma once
// "ステージの新規作成": the dialog's three values, remembered in the editor
// configuration, its rows, and making the new stage when OK is pressed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/DialogRow.h"

struct cNewStageChoice {
    std::string templatePath;    // stored path; the newest version of the file is read; empty: an empty stage
    uint32_t paletteChoice = 1;  // cEdStage::eNewStagePalette
    std::string palettePath;     // the stage palette file of the last choice
};

// The values the dialog opens with.
cNewStageChoice RememberedNewStageChoice();
const std::vector<ctl::cDialogRow<cNewStageChoice>>& NewStageRows();

// OK in the dialog. True when the new stage is the open stage (never saved,
// not modified, with a new history) and the values are remembered; false
// keeps the dialog open, the stage untouched: the user declined to drop the
// open stage, or a file was missing (already reported). `keepWaiting` runs
// while a template loads (see LoadStageFile).
bool CreateNewStage(const cNewStageChoice& choice, const std::function<bool()>& keepWaiting = {});
