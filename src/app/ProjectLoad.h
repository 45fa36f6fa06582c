#pragma once
// Loading the whole project at start-up and saving what belongs to the exit.
#include "persist/ProjectFiles.h"

// The editor configuration, read before the project; its defaults stay when it
// cannot be read.
void LoadEditConfig();

// 1 on success, 0 when start-up must end.
int LoadProject(const cLoadOptions& options = {});

// The palettes, the editor image table with its palette images and the
// special character bitmaps, for the current stage and world map. 1 on
// success; 0 after the message of the first palette or sheet that could not
// be read, or after the messages of the special character bitmaps.
int LoadProjectPictures();

// The special character bitmaps again from the database's list, once its
// page has been committed. False when any could not be read; those entries
// stay empty and the messages have been shown.
bool RebuildCharaBitmaps();

// The current stage's first background picture, drawn behind its cells;
// none when it has no picture or the picture cannot be read.
void LoadStageBackPicture();

// Opens the stage the configuration names; an empty path, or a stage that
// cannot be read, leaves no stage open (the current stage is then a new one).
void ReopenLastStage(const std::string& path);

// At shutdown: when start-up had completed, the current stage becomes the last
// stage and the configuration is written; the variable names are always written.
void SaveAtExit(bool startupDone);
