#pragma once
// An entry of the common palette serves every stage, so its commands may
// name only the common palette: its dialogs offer nothing else, and a command
// brought in from elsewhere is narrowed to it here.
class cEdCommand;

// Every stage-palette reference of the command (and of its nested flows)
// becomes the common palette's: the obtained item of a shot or sword becomes
// "なし"; a summon or an obtained item names entry 1 of the common palette,
// as a reference to a missing entry is repaired.
void KeepToCommonPalette(cEdCommand& command);
