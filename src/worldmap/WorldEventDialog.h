#pragma once
// The event dialog ("イベント") as the world map editor sees it: it edits a
// working copy of one event and is confirmed or cancelled. The Qt editor
// installs the real dialog; until then every request is cancelled, so nothing
// changes without the user's consent. The page list operations the dialog
// offers are here too, so they behave the same everywhere.
#include <string>

#include "worldmap/WorldEvent.h"

class cWorldEventDialog {
public:
    virtual ~cWorldEventDialog() = default;
    // Shows the dialog on `event`; true when the user confirmed with OK.
    virtual bool Edit(cEdWorldEvent& event) = 0;
};

// The one installed with platform::cInstalled<cWorldEventDialog>, else the
// cancelling one.
cWorldEventDialog& WorldEventDialog();

// "挿入": a new page after `selected` (at the end when nothing is selected);
// returns the new page's index, which becomes the selection.
int InsertEventPage(cEdWorldEvent& event, int selected);
// "削除": removes the selected page; returns the selection that follows (the
// page now at that place, else the last page; -1 when none is left or
// nothing was selected).
int DeleteEventPage(cEdWorldEvent& event, int selected);
// The page's line in the list: "ワールド番号 %d" (Shift-JIS).
std::string EventPageLabel(const cEdEventPage& page);

// "参照" beside "開始ステージ": lets the user pick a stage file and stores it
// relative to the project folder. False (page unchanged) when cancelled or
// when the file has no relative form.
bool ChooseStartStage(cEdEventPage& page);
