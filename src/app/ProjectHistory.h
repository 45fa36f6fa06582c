#pragma once
// The stage commands' history calls, answered by the editing state's undo history.
#include "stage/StageHistoryHook.h"

cStageHistoryHook& ProjectHistory();
