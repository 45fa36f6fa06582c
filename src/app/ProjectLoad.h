#pragma once
// Loading the whole project at start-up and saving what belongs to the exit.
#include "persist/ProjectFiles.h"

// The editor configuration, read before the project; its defaults stay when it
// cannot be read.
void LoadEditConfig();

// 1 on success, 0 when start-up must end.
int LoadProject(const cLoadOptions& options = {});

// At shutdown: when start-up had completed, the current stage becomes the last
// stage and the configuration is written; the variable names are always written.
void SaveAtExit(bool startupDone);
