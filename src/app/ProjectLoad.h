#pragma once
// Loading the whole project at start-up and saving what belongs to the exit.
#include "persist/ProjectFiles.h"

// 1 on success, 0 when start-up must end.
int LoadProject(const cLoadOptions& options = {});

// What belongs to the exit: the variable names.
void SaveAtExit();
